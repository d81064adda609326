/*
 * Turns a round into saved records and coins. StoreRound sends score and stars either to the daily
 * blind box or to the song's own records, then adds crowns for an endless round or pays a normal
 * one. PayEndlessRound is a separate step for the caller to take. Both payments depend on
 * gameProcess, which must be set beforehand.
 */
#include "play/round/round_records.h"

#include <algorithm>

#include "core/global_func.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "economy/coins/round_takings.h"
#include "engine/storage/preferences.h"

namespace lanefall::inline play {
namespace {

constexpr int kCoinsPerPass = 50;
constexpr int kMostCrowns = 3;

void StoreOrdinaryRound(GameDataMgr& round, RecordDataMgr& records) {
  const SongData& song = *round.playSongData;
  if (records.GetRecordDataInt(RecordKey::kSongBestScore, song.SongId) < round.Score()) {
    round.newScore = true;
    records.SetRecordDataInt(RecordKey::kSongBestScore, round.Score(), song.SongId);
  }

  const int stars = round.GameStar();
  // Only the gain over the old best joins the total: 3 stars after a best of 1 add 2, and the same
  // result again adds nothing.
  if (const int best = records.GetRecordDataInt(RecordKey::kSongStarList, song.SongId); best < stars) {
    // A song that is only being tried adds nothing to the total.
    if (!GlobalFunc::IsSongLocked(song)) records.SetGame_Star(records.Game_Star() + stars - best);
    records.SetRecordDataInt(RecordKey::kSongStarList, stars, song.SongId);
    // Being inside this branch, it is set only when the song's best first reaches the most stars.
    // AfterEnding reads it to choose the coin rain.
    if (stars == GameDataMgr::kMostStars) round.isFirstTStar = true;
  }
  // Whatever the key's name suggests, a single star is enough to count the round for the day.
  if (stars > 0) {
    const auto key = RecordKey::kStartGameGetFullStarCount;
    records.SetRecordDataForDayInt(key, records.GetRecordDataForDayInt(key) + 1);
  }
}

// Level 5 is cut to 3 crowns; with a best of 1, the total rises by 2.
void StoreCrowns(int songId, int level, RecordDataMgr& records) {
  const int crowns = std::min(level, kMostCrowns);
  const int best = records.GetRecordDataInt(RecordKey::kSongCrownList, songId);
  if (crowns <= best) return;
  records.SetGame_Crown(records.Game_Crown() + crowns - best);
  records.SetRecordDataInt(RecordKey::kSongCrownList, crowns, songId);
}

}  // namespace

// The fraction is dropped: half of a reward of 75 pays 37.
int NormalRoundCoins(int reward, float progress) { return static_cast<int>(progress * reward); }

// Level 2 lost halfway pays 2 * 50 + 25 = 125.
int EndlessRoundCoins(int level, float progress) {
  return level * kCoinsPerPass + static_cast<int>(progress * kCoinsPerPass);
}

void StoreRound(GameMode mode, int endlessLevel) {
  GameDataMgr& round = GameDataMgr::Instance();
  RecordDataMgr& records = RecordDataMgr::Instance();
  DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance();
  Preferences::Transaction together(Shared<Preferences>());

  if (box.RoundCountsForBox(round.playSongData->SongId)) {
    // The box is called even if newScore is already true, because |= does not short-circuit.
    round.newScore |= box.StoreRound(round.playSongData->SongId, round.Score(), round.GameStar());
  } else {
    StoreOrdinaryRound(round, records);
  }
  if (mode == GameMode::endless) {
    StoreCrowns(round.playSongData->SongId, endlessLevel, records);
  } else {
    PayRound(NormalRoundCoins(round.playSongData->Reward, round.gameProcess));
  }
}

void PayEndlessRound(int level) {
  const GameDataMgr& round = GameDataMgr::Instance();
  PayRound(EndlessRoundCoins(level, round.gameProcess));
}

}  // namespace lanefall::inline play
