#pragma once

#include "monkey/chance.h"
#include "platform/settings.h"

// The phone that a monkey is handed: each seed gets another.
namespace lanefall::monkey {

// The system, language, country, screen and the rest of what a phone keeps from one launch to the next. Its
// data and its few songs and pictures, some of them damaged, are put in `folder`.
Settings DrawPhone(Settings settings, const std::filesystem::path& folder, Chance& chance);

// What may be different at each launch: the ads, the network and the answers to prompts.
void DrawLaunch(Settings& settings, Chance& chance);

ScreenPixels DrawScreen(Chance& chance);

// Leaves the save of the game that is about to start empty, or makes it that of a player who has come some
// way.
void DrawSave(Chance& chance);

}  // namespace lanefall::monkey
