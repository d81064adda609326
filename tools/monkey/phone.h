#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "monkey/chance.h"
#include "platform/settings.h"

// The phone that a monkey is handed: each seed gets another.
namespace lanefall::monkey {

// A door that chance alone seldom opens, and that a save can hold open: the reward of a box of the day, the
// offer of a prop, the start of the free period.
enum class Door { none, dailyBox, props, freePeriod };

// What a seed aims at. The doors and the systems take turns, so that a few seeds in a row reach every window
// between them; the rest of the phone and every action are still drawn.
struct Aim {
  Door door = Door::none;
  std::optional<OperatingSystem> system;
};

Aim AimOf(std::uint64_t seed);

// The windows that the aim's door leads to. Those of a system are common enough not to be put first.
std::vector<std::string_view> AimedWindows(const Aim& aim);

// The system, language, country, screen and the rest of what a phone keeps from one launch to the next. Its
// data and its few songs and pictures, some of them damaged, are put in `folder`.
Settings DrawPhone(Settings settings, const std::filesystem::path& folder, const Aim& aim, Chance& chance);

// What may be different at each launch: the ads, the network and the answers to prompts.
void DrawLaunch(Settings& settings, Chance& chance);

ScreenPixels DrawScreen(Chance& chance);

// Leaves the save of the game that is about to start empty, or makes it that of a player who has come some
// way. A door that is aimed at is always opened.
void DrawSave(Door aimed, Chance& chance);

}  // namespace lanefall::monkey
