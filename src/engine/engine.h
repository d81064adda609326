#pragma once

#include <array>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/registry.h"

namespace lanefall::inline engine {

// The points of a frame at which a service can run, in their order.
enum class FramePhase {
  Begin,    // the clock has advanced: the audio position, finished requests
  Input,    // touches and keys are delivered; then come the fixed steps and `Update`
  Animate,  // after `Update` and the routines: tweens; then come `LateUpdate` and destruction
  Layout,
  Draw,  // the draw list is filled
  Count,
};

// One run of the game: owns every shared service and runs the frames. Only one exists at a time.
// The host, which is a window, the driver or a test, decides when a frame happens and how long it was.
class Engine {
 public:
  explicit Engine(Vec2 screenSize = {1080, 1920});
  ~Engine();

  static Engine& Current();

  void RunFrame(double seconds);
  Event<>& On(FramePhase phase) { return phases_[static_cast<int>(phase)]; }

  // In pixels. World space is the screen: pixels from its bottom left corner.
  Vec2 ScreenSize() const;
  void SetScreenSize(Vec2 pixels);

  // A change reaches every enabled component, then the event below.
  bool Focused() const { return focused_; }
  void SetFocused(bool focused);
  // Paused is the application in the background.
  bool Paused() const { return paused_; }
  void SetPaused(bool paused);

  // Wishes that the host follows.
  int targetFrameRate = 60;
  bool quitRequested = false;

  Event<bool> onFocus;
  Event<bool> onPause;
  // Raised first thing when the engine ends, while everything is still there.
  Event<> onQuit;

 private:
  void RunFixedSteps();

  static Engine* current_;
  std::array<Event<>, static_cast<int>(FramePhase::Count)> phases_;
  double unstepped_ = 0;
  bool focused_ = true;
  bool paused_ = false;
  std::optional<Registry> registry_;
};

}  // namespace lanefall::inline engine
