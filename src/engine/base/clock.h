#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace lanefall::inline engine {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The one source of time, reached as Shared<Clock>(). Game time follows the time scale; unscaled time does
// not.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;
  // A longer frame counts as this long in game time, so that nothing leaps after a hitch.
  static constexpr float kLongestFrame = 1.0f / 3;

  // Seconds since the last frame.
  float DeltaTime() const { return delta_; }
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  // Seconds from the start to this frame.
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  std::int64_t FrameCount() const { return frames_; }

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  // The date and time of day: the host's, until `SetNow` makes it run on from a given one with the frames.
  LocalTime Now() const;
  UtcTime UtcNow() const;
  void SetNow(LocalTime now);

  // Begins a frame. Only the engine calls this.
  void Advance(double seconds);

 private:
  std::chrono::milliseconds Elapsed() const;

  float timeScale_ = 1;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  std::int64_t frames_ = 0;
  std::optional<LocalTime> dateAtStart_;
};

}  // namespace lanefall::inline engine
