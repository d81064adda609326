/*
 * Counts down scheduled callbacks and runs the due ones, once per `Update`. A clock turns from
 * Pending to Running at the end of a tick, and to Finished when it runs out, loses its owner or is
 * cleared. The other methods only append clocks or change their state, so callbacks may call them
 * during the tick.
 */
#include "core/time/game_clock.h"

#include "engine/base/clock.h"
#include "engine/base/problems.h"

namespace lanefall::inline core {

Ref<ClockEvent> GameClock::CreateClock(const Object* owner, float duration, int loopCount,
                                       std::function<void()> callBack, TimeClockType type) {
  ClockEvent& clock = *clocks_.emplace_back(std::make_unique<ClockEvent>());
  // Without an owner the clock is tied to the `GameClock` itself.
  clock.owner_ = owner ? owner : this;
  clock.callback_ = std::move(callBack);
  clock.duration_ = clock.timeLeft_ = duration;
  clock.loopCount_ = loopCount;
  clock.type_ = type;
  return clock;
}

void GameClock::RemoveClock(const Ref<ClockEvent>& clock) {
  using State = ClockEvent::State;
  if (!clock) return;
  // A pending clock has not joined and ends at once. A running one is only marked, so if a
  // callback removes it before its turn, it still ticks in that frame.
  if (clock->state_ == State::Pending) clock->state_ = State::Finished;
  if (clock->state_ == State::Running) clock->state_ = State::Removed;
}

bool GameClock::IsContain(const Ref<ClockEvent>& clock) const {
  return clock && clock->state_ == ClockEvent::State::Running && clock->owner_.Alive();
}

// Only the tick frees clocks, since a callback may be the one that clears them.
void GameClock::ClearAllClock() {
  for (const auto& clock : clocks_) clock->state_ = ClockEvent::State::Finished;
}

void GameClock::Update() {
  using State = ClockEvent::State;
  for (const auto& clock : clocks_) {
    if (clock->state_ == State::Removed) clock->state_ = State::Finished;
  }
  // By index, because callbacks append clocks.
  for (std::size_t i = 0; i < clocks_.size(); ++i) {
    // The reference survives growth of the vector, which moves the pointers and not the clocks.
    ClockEvent& clock = *clocks_[i];
    if (!clock.owner_.Alive() || !clock.callback_) clock.state_ = State::Finished;
    if (clock.state_ == State::Running || clock.state_ == State::Removed) Tick(clock);
  }
  std::erase_if(clocks_, [](const auto& clock) { return clock->state_ == State::Finished; });
  for (const auto& clock : clocks_) {
    if (clock->state_ == State::Pending) clock->state_ = State::Running;
  }
}

void GameClock::Tick(ClockEvent& clock) {
  const Clock& time = Shared<Clock>();
  clock.timeLeft_ -= clock.type_ == TimeClockType::UnScale ? time.UnscaledDeltaTime() : time.DeltaTime();
  if (clock.timeLeft_ <= 0) {
    // Time overshot is dropped: a duration of 1 with frames of 0.4 runs at 1.2 and again at 2.4.
    clock.timeLeft_ = clock.duration_;
    // `kForever` is below 0, so it is never lowered and never reaches the 0 that ends a clock.
    if (clock.loopCount_ > 0) --clock.loopCount_;
    try {
      clock.callback_();
    } catch (...) {
      ReportCurrentException();
      clock.loopCount_ = 0;
    }
  }
  if (clock.loopCount_ == 0) clock.state_ = ClockEvent::State::Finished;
}

}  // namespace lanefall::inline core
