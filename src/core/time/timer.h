#pragma once

#include <functional>
#include <vector>

#include "core/singleton.h"
#include "engine/base/clock.h"

namespace lanefall::inline core {

// An action for the `Timer`. Whoever wants it run holds it, usually as a member, and it ends with them.
class TimeEvent : public Object {
 public:
  // It runs after `delay`, then every `interval`, `times` times in all; a negative count never ends.
  TimeEvent(float delay, std::function<void()> action, int times = 1, float interval = 0)
      : delay(delay), action(std::move(action)), times(times), interval(interval) {}

  // Moves the next run to this many seconds from now.
  void SetExcuteTime(float delayTime);

  float delay;
  std::function<void()> action;
  int times;
  float interval;
  // The game time of the next run.
  double excuteTime = 0;
};

// Something that wants to hear, once, that the calendar day has changed.
class IDailyRefresh {
 public:
  virtual void OnDailyRefresh() = 0;
  LocalTime addTime{};

 protected:
  ~IDailyRefresh() = default;
};

// Runs events at points of game time.
class Timer : public MonoSingleton<Timer> {
 public:
  // Ignores an event with no runs left. Adding one that is already there starts its delay again.
  void AddTimeEvent(TimeEvent& event);
  void RemoveTimeEvent(const TimeEvent& event);

  void AddDailyRefreshEvent(const Ref<IDailyRefresh>& listener);
  void RemoveDailyRefreshEvent(const Ref<IDailyRefresh>& listener);

 protected:
  void Update() override;

 private:
  void RunTimeEvents();
  void RunDailyRefresh();

  // A removal only empties a handle, so that actions may remove events while the lists are walked.
  std::vector<Ref<TimeEvent>> timeEvents_;
  std::vector<Ref<IDailyRefresh>> dailyListeners_;
};

}  // namespace lanefall::inline core
