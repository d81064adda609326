#pragma once

#include "core/round/game_stage.h"

// What a round leaves in the player's records. All of these read the round from `GameDataMgr`.
namespace lanefall::inline play {

// A normal round pays the song's reward by the share that was played.
int NormalRoundCoins(int reward, float progress);
// An endless one pays 50 for each pass, the last by its share.
int EndlessRoundCoins(int level, float progress);

// Keeps the best score and stars (of the song, or of the day's blind box) and the crowns of an endless round,
// and pays a normal one, all in one write.
void StoreRound(GameMode mode, int endlessLevel);
// An endless round is stored after every pass, but paid only when it is lost.
void PayEndlessRound(int level);

}  // namespace lanefall::inline play
