/*
 * Turns broken game state into exceptions. CheckState looks at the stored data as it is at that
 * moment and throws on the first bad finding, while CheckFrame carries counts from call to call
 * and throws only when a fault persists. Both read shared game objects and change none of the
 * game's settings themselves.
 */
#include "monkey/watch.h"

#include <fmt/ranges.h>

#include "core/launch.h"
#include "core/records/record_keys.h"
#include "engine/base/clock.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "platform/local/house_ad_screen.h"
#include "play/field/playing_wnd.h"
#include "play/round/game_logic.h"
#include "screens/home/window/main_wnd.h"
#include "screens/round/pause/pause_page.h"
#include "screens/round/result/result_wnd.h"
#include "screens/round/versus/pk_result_wnd.h"

namespace lanefall::monkey {
namespace {

constexpr int kGraceFrames = 5 * 60;

bool IsBalance(std::string_view key) {
  using namespace RecordKey;
  // Item counts match by prefix, so every key that begins with kGetPropsItemList counts as a
  // balance.
  return key == kCoin || key == kStar || key == kCrown || key.starts_with(kGetPropsItemList);
}

template <class T>
bool IsVisible() {
  return T::Exist() && T::Find()->Visible();
}

}  // namespace

void Watch::CheckState() {
  if (const auto& problems = Shared<Problems>().All(); !problems.empty()) {
    throw std::runtime_error(fmt::format("{}", fmt::join(problems, "; ")));
  }
  for (const auto& [key, value] : Shared<Preferences>().All()) {
    // Null when the preference holds another type, which is then skipped.
    const int* amount = std::get_if<int>(&value);
    if (amount && *amount < 0 && IsBalance(key))
      throw std::runtime_error(fmt::format("{} is {}", key, *amount));
  }
}

void Watch::CheckFrame() {
  // An early return leaves the counts and fieldTime_ as they were, so a streak resumes afterwards
  // instead of starting over.
  if (!Launch::Instance().isConfigFinish || Engine::Current().Paused()) return;
  const GameLogic& logic = GameLogic::Instance();
  const bool stopped = Shared<Clock>().TimeScale() == 0;
  const bool paused = PausePage::PausePageOn();
  // Stores the new field time and compares the old one with it, so this must run once per checked
  // frame.
  const bool stalled = std::exchange(fieldTime_, logic.FieldTime()) == logic.FieldTime();
  const bool inPlay = PlayingWnd::Exist() && logic.Stage() == GameStage::GamePlaying;

  Limit(stoppedFrames_, stopped && !paused && !Shared<HouseAdScreen>().Card(), "game time is left stopped");
  Limit(unpausedFrames_, paused && !stopped, "game time runs under the pause page");
  Limit(stalledFrames_, inPlay && !stopped && stalled, "the tiles stand still in play");
  Limit(overlapFrames_,
        PlayingWnd::Exist() && (IsVisible<MainWnd>() || IsVisible<ResultWnd>() || IsVisible<PkResultWnd>()),
        "the home window or a result is left open in a round");
}

void Watch::Limit(int& frames, bool wrong, std::string_view fault) {
  // One good frame clears the streak; the 301st wrong frame in a row throws.
  frames = wrong ? frames + 1 : 0;
  if (frames > kGraceFrames) throw std::runtime_error(std::string(fault));
}

}  // namespace lanefall::monkey
