/*
 * Turns the round's clock into shares of a progress bar and counts the stars reached.
 */
#include "screens/round/hud/progress_rules.h"

#include <algorithm>

#include "core/round/game_data_mgr.h"
#include "play/round/game_logic.h"
#include "resources/audio_mgr.h"

namespace lanefall::inline screens {

SongClock SongClock::Now() {
  const GameLogic& logic = GameLogic::Instance();
  const AudioMgr& audio = AudioMgr::Instance();
  return {logic.FakeTime(), logic.blankTime, static_cast<float>(audio.GetMusicPlayedTime()),
          audio.GetMusicLength()};
}

std::optional<float> PassProgress(const SongClock& clock) {
  if (clock.Idle()) return std::nullopt;
  // With a 2 second lead-in over and 28 of 58 seconds played, this gives 30 / 60 = 0.5.
  return (clock.leadIn + clock.played) / (clock.leadInLength + clock.length);
}

float EndlessProgress(float passProgress, int level) {
  // Halfway through level 1, the second pass, gives 1.5 / 3 = 0.5.
  return (static_cast<float>(level) + passProgress) / GameDataMgr::kMostStars;
}

int StarsReached(std::span<const int> starTimes, float played) {
  // A star counts from its exact moment on.
  return static_cast<int>(
      std::ranges::count_if(starTimes, [=](int ms) { return played >= static_cast<float>(ms) / 1000; }));
}

}  // namespace lanefall::inline screens
