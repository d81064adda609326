#include "engine/base/clock.h"

#include <algorithm>
#include <ctime>

namespace lanefall::inline engine {
namespace {

UtcTime HostTime() { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }

std::chrono::seconds HostZoneOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

void Clock::SetTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }

LocalTime Clock::Now() const {
  if (dateAtStart_) return *dateAtStart_ + Elapsed();
  return LocalTime(HostTime().time_since_epoch() + HostZoneOffset());
}

// A date that was set belongs to no zone, so that a run with it is the same on every host.
UtcTime Clock::UtcNow() const { return dateAtStart_ ? UtcTime(Now().time_since_epoch()) : HostTime(); }

void Clock::SetNow(LocalTime now) { dateAtStart_ = now - Elapsed(); }

void Clock::Advance(double seconds) {
  const double scaled = std::min<double>(seconds, kLongestFrame) * timeScale_;
  ++frames_;
  unscaledDelta_ = static_cast<float>(seconds);
  unscaledTime_ += seconds;
  delta_ = static_cast<float>(scaled);
  time_ += scaled;
}

std::chrono::milliseconds Clock::Elapsed() const {
  return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(unscaledTime_));
}

}  // namespace lanefall::inline engine
