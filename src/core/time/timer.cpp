/*
 * Runs delayed actions by `Shared<Clock>().Time()` and day-change callbacks by the local date,
 * both from `Update`. Removal only empties a slot, so indices hold while a loop runs callbacks,
 * and each loop drops the empty slots at its end.
 */
#include "core/time/timer.h"

#include <algorithm>

#include "core/time/calendar.h"
#include "engine/base/problems.h"

namespace lanefall::inline core {
namespace {

template <class T>
void DropEmpty(std::vector<Ref<T>>& handles) {
  std::erase_if(handles, [](const Ref<T>& handle) { return !handle; });
}

}  // namespace

void TimeEvent::SetExcuteTime(float delayTime) { excuteTime = Shared<Clock>().Time() + delayTime; }

void Timer::AddTimeEvent(TimeEvent& event) {
  if (event.times == 0) return;
  // An event already waiting gives up its slot first, so it is listed once and its delay starts
  // afresh.
  RemoveTimeEvent(event);
  event.SetExcuteTime(event.delay);
  timeEvents_.emplace_back(event);
}

void Timer::RemoveTimeEvent(const TimeEvent& event) {
  for (Ref<TimeEvent>& handle : timeEvents_) {
    if (handle.Get() == &event) handle = nullptr;
  }
}

void Timer::AddDailyRefreshEvent(const Ref<IDailyRefresh>& listener) {
  if (!listener || std::ranges::count(dailyListeners_, listener) > 0) return;
  listener->addTime = LocalNow();
  dailyListeners_.push_back(listener);
}

void Timer::RemoveDailyRefreshEvent(const Ref<IDailyRefresh>& listener) {
  std::ranges::replace(dailyListeners_, listener, Ref<IDailyRefresh>());
}

void Timer::Update() {
  RunTimeEvents();
  RunDailyRefresh();
}

void Timer::RunTimeEvents() {
  const double now = Shared<Clock>().Time();
  // What an action adds waits for the next frame, so that one that adds itself again cannot hold this one up.
  for (std::size_t i = 0, count = timeEvents_.size(); i < count; ++i) {
    TimeEvent* event = timeEvents_[i].Get();
    if (!event || now < event->excuteTime) continue;
    // A copy, which outlives an event that its own action destroys.
    if (const auto action = event->action) Guarded(action);
    // The action may have removed or re-added its event, which empties this slot, so `event` is
    // not touched again.
    if (!timeEvents_[i]) continue;
    if (event->times > 0) --event->times;
    // Counts from now, not from the due time: due at 5.0 but run at 5.1, an interval of 2 gives
    // 7.1.
    event->SetExcuteTime(event->interval);
    if (event->times == 0) timeEvents_[i] = nullptr;
  }
  DropEmpty(timeEvents_);
}

void Timer::RunDailyRefresh() {
  for (std::size_t i = 0; i < dailyListeners_.size(); ++i) {
    IDailyRefresh* listener = dailyListeners_[i].Get();
    if (!listener || !IsNewerDay(LocalNow(), listener->addTime)) continue;
    // Emptied before the call so that the listener can add itself again for the next day;
    // `AddDailyRefreshEvent` ignores one still listed.
    dailyListeners_[i] = nullptr;
    listener->OnDailyRefresh();
  }
  DropEmpty(dailyListeners_);
}

}  // namespace lanefall::inline core
