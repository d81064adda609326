/*
 * Sets up the shared services, runs each frame through a fixed order of phases, and takes
 * everything down again. A frame advances the clock, delivers finished work, runs the fixed steps
 * and the updates, and then lays out and draws. Changes of focus or pause reach the world first
 * and the event's handlers after it.
 */
#include "engine/engine.h"

#include "engine/base/clock.h"
#include "engine/base/workers.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/toolkit/canvas_stack.h"
#include "engine/toolkit/input.h"

namespace lanefall::inline engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(Vec2 screenSize) {
  // Must come before any use of Shared, which throws when it has to make a service without a
  // registry.
  registry_.emplace();
  current_ = this;
  // Made first, so that they outlast every service that leans on them.
  Shared<Problems>();
  Shared<Clock>();
  Shared<Workers>();
  Shared<Scheduler>();
  SetScreenSize(screenSize);
  // These two take part in every frame.
  Shared<Input>();
  Shared<CanvasStack>();
}

Engine::~Engine() {
  // Handlers run while the services are still there. The worker threads are joined next, before
  // the world is emptied.
  onQuit.Raise();
  Shared<Workers>().StopAll();
  Shared<World>().DestroyAll();
  Shared<Scheduler>().DropAll();
  // The services end here, youngest first, while Current() still gives this engine.
  registry_.reset();
  current_ = nullptr;
}

Engine& Engine::Current() {
  if (!current_) throw std::logic_error("no engine is running");
  return *current_;
}

void Engine::RunFrame(double seconds) {
  World& world = Shared<World>();
  // Comes before every phase, so that the whole frame sees the same new time.
  Shared<Clock>().Advance(seconds);
  On(FramePhase::Begin).Raise();
  Shared<Workers>().Deliver();
  world.StartNewcomers();
  On(FramePhase::Input).Raise();
  RunFixedSteps();
  world.Update();
  Shared<Scheduler>().ResumeDue();
  On(FramePhase::Animate).Raise();
  world.LateUpdate();
  world.StartNewcomers();
  world.FreeDestroyed();
  On(FramePhase::Layout).Raise();
  On(FramePhase::Draw).Raise();
}

void Engine::RunFixedSteps() {
  // Time left over is carried to the next frame: 0.05 seconds runs two steps of 0.02 and leaves
  // 0.01. A short frame may run none.
  for (unstepped_ += Shared<Clock>().DeltaTime(); unstepped_ >= Clock::kFixedStep;
       unstepped_ -= Clock::kFixedStep) {
    Shared<World>().FixedUpdate();
  }
}

Vec2 Engine::ScreenSize() const { return Shared<World>().Root().Size(); }

void Engine::SetScreenSize(Vec2 pixels) { Shared<World>().Root().SetSizeDelta(pixels); }

void Engine::SetFocused(bool focused) {
  // The new state is stored before anyone is told, and setting the same state again tells nobody.
  if (std::exchange(focused_, focused) == focused) return;
  Shared<World>().TellFocus(focused);
  onFocus.Raise(focused);
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  Shared<World>().TellPause(paused);
  onPause.Raise(paused);
}

}  // namespace lanefall::inline engine
