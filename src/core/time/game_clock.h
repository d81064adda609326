#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/singleton.h"

namespace lanefall::inline core {

enum class TimeClockType {
  Normal = 0,   // follows the time scale
  UnScale = 1,  // does not
};

// One scheduled callback. Keep it as a Ref<ClockEvent> to remove it later.
class ClockEvent : public Object {
 private:
  friend class GameClock;
  enum class State { Pending, Running, Removed, Finished };

  Watch owner_;
  std::function<void()> callback_;
  float duration_ = 0;
  float timeLeft_ = 0;
  int loopCount_ = 0;
  TimeClockType type_ = TimeClockType::Normal;
  State state_ = State::Pending;
};

// Runs callbacks after a delay, once or again and again, at most once a frame each:
//
//   GameClock::Instance().CreateClock(this, 1.5f, 1, [this] { ShowReward(); });
class GameClock : public Singleton<GameClock> {
 public:
  static constexpr int kForever = -1;

  // The clock joins at the end of the next tick and counts from the one after. It ends when it has run
  // `loopCount` times, when `owner` ends, or when its callback throws.
  Ref<ClockEvent> CreateClock(const Object* owner, float duration, int loopCount,
                              std::function<void()> callBack, TimeClockType type = TimeClockType::Normal);
  // Takes effect at the start of the next tick. An empty or ended handle is ignored.
  void RemoveClock(const Ref<ClockEvent>& clock);
  // Whether the clock has joined and has not been removed.
  bool IsContain(const Ref<ClockEvent>& clock) const;
  void ClearAllClock();

  // The tick, which `GameMain` calls once a frame.
  void Update() override;

 private:
  static void Tick(ClockEvent& clock);

  std::vector<std::unique_ptr<ClockEvent>> clocks_;
};

}  // namespace lanefall::inline core
