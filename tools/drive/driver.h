#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/game.h"
#include "drive/bot.h"
#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Surface;
}

namespace lanefall::drive {

// The whole game with no window, on a virtual clock, worked by touches. `lanefall-drive`, the benchmark and
// the journey tests are built on it. What cannot be done throws an error that says why.
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kPatience = 120;

  explicit Driver(const Settings& settings);
  ~Driver();

  // One frame. While a request or a worker is busy it also takes its real time, so that no limit fires
  // falsely.
  void Frame(double seconds = kFrame);
  // At least one frame.
  void Step(double seconds);
  // Runs frames until the condition holds; false when it has not after `limit` seconds.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limit = kPatience);
  Node& UntilShown(std::string_view path);

  // Presses and releases, a frame each, through the normal hit test.
  void Tap(std::string_view path);
  void Tap(const Node& node);
  void TapAt(Vec2 world);
  // Draws a finger from one point of the world to another, and lifts it.
  void Swipe(Vec2 from, Vec2 to, double seconds);

  // The bot plays until the time is up or the round has its result. It keeps hold of a hold from one call to
  // the next.
  void Play(double seconds);
  const Bot& Player() const { return bot_; }

  // The next rewarded house ad closes without paying: its reward is held back, as a network may send it late,
  // until `GiveReward`.
  void HoldReward();
  // The held reward arrives now; each further call reports it again, as a network may repeat a report. False
  // when there is none: no rewarded ad has come since the hold.
  bool GiveReward();

  // Where the frames are drawn; opened on first use.
  Surface& Screen();
  void Shot(const std::filesystem::path& png);

 private:
  void TakeHeldReward();

  std::unique_ptr<Surface> surface_;
  Game game_;
  Bot bot_;
  bool holdingReward_ = false;
  std::function<void()> heldReward_;
};

}  // namespace lanefall::drive
