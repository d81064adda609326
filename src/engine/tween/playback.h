#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace lanefall::inline engine {

// The state behind a `Tween` handle. A sequence is a playback with steps.
class Playback : public Object {
 public:
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float delay = 0;
  float duration = 0;  // Of one pass.
  bool unscaled = false;
  bool autoKill = true;
  bool paused = false;
  std::vector<Watch> owners;
  std::function<void()> begin, onUpdate, onComplete;
  std::function<void(float)> apply;

  bool Wanted() const;
  bool Done() const { return done_; }
  // Delay and all passes; an endless playback counts one pass.
  float Length() const { return delay + duration * std::max(loops, 1); }

  void Append(Playback& step);
  void Join(Playback& step) { Insert(lastAppendedAt_, step); }
  void Insert(float at, Playback& step);

  void Tick(float scaledSeconds, float unscaledSeconds);
  void Complete();
  void Rewind();
  void Kill() { Retire(); }

 private:
  struct Step {
    float at;
    Ref<Playback> playback;
  };

  void RunTo(double elapsed);
  void RunPass(float time);
  void RewindSteps();
  void Pose(double elapsed);
  void PosePass(float time);
  // The pass that `elapsed` falls in, and the time within it.
  std::pair<int, float> Locate(double elapsed) const;
  bool Backwards(int pass) const { return loopType == LoopType::Yoyo && pass % 2 == 1; }
  // Whether a callback has ended or rewound the playback since it was in this run.
  bool Interrupted(int run) const { return run != run_ || done_ || !Wanted(); }

  std::vector<Step> steps_;
  float lastAppendedAt_ = 0;
  double elapsed_ = 0;
  int pass_ = 0;
  int run_ = 0;
  bool begun_ = false;
  bool done_ = false;
  bool nested_ = false;
};

// Owns and advances every playback. One that has ended is only freed between ticks, since it may be the one
// that is calling back.
class TweenRunner : public Object {
 public:
  TweenRunner();

  Playback& Add(const Object* owner);
  void KillAllOf(const Object* owner);

 private:
  void Tick();

  std::vector<std::unique_ptr<Playback>> playbacks_;
};

}  // namespace lanefall::inline engine
