/*
 * Runs tweens and sequences of them. Each frame the runner ticks its playbacks, then frees those
 * that were killed or have lost an owner. A playback turns its elapsed time into a pass and a time
 * within it, applies the eased value and drives its steps, which take their time from the sequence
 * alone. Steps call back in forward passes and are merely posed in backward ones. Since a callback
 * may kill or rewind the playback that called it, the run number is compared again afterwards.
 */
#include "engine/tween/playback.h"

#include "engine/base/clock.h"
#include "engine/engine.h"

namespace lanefall::inline engine {

bool Playback::Wanted() const { return IsAlive() && std::ranges::all_of(owners, &Watch::Alive); }

void Playback::Append(Playback& step) {
  // Kept for Join. After steps of 0.5 and 0.3 seconds the duration is 0.8, and a joined step
  // starts at 0.5 beside the second.
  lastAppendedAt_ = duration;
  Insert(duration, step);
}

void Playback::Insert(float at, Playback& step) {
  step.nested_ = true;
  // An endless step would never let the sequence go on, so it plays once.
  step.loops = std::max(step.loops, 1);
  // With the sequence as an owner, a step is no longer wanted once the sequence is killed.
  step.owners.emplace_back(this);
  // Steps stay sorted by start, which RunPass relies on, and those that start together keep the
  // order in which they were added.
  steps_.insert(std::ranges::upper_bound(steps_, at, {}, &Step::at), {at, &step});
  duration = std::max(duration, at + step.Length());
}

void Playback::Tick(float scaledSeconds, float unscaledSeconds) {
  if (!nested_ && !paused) RunTo(elapsed_ + (unscaled ? unscaledSeconds : scaledSeconds));
}

void Playback::Complete() {
  if (loops != kForever) RunTo(Length());
}

void Playback::Rewind() {
  // Tells a RunTo that is still under way, below a callback, to stop.
  ++run_;
  elapsed_ = 0;
  pass_ = 0;
  done_ = false;
  if (begun_ && apply && Wanted()) apply(0);
  RewindSteps();
}

// Last first, so that a value that several steps move ends up where the first one found it.
void Playback::RewindSteps() {
  for (std::size_t i = steps_.size(); i-- > 0;) {
    if (Playback* step = steps_[i].playback.Get()) step->Rewind();
  }
}

std::pair<int, float> Playback::Locate(double elapsed) const {
  // The end belongs to the last pass, not to the start of one more. With delay 1, duration 2 and 3
  // loops, 7 seconds give pass 2 at time 2, while 4.5 give pass 1 at 1.5. This also keeps a
  // duration of 0 out of the division below.
  if (duration <= 0 || (loops != kForever && elapsed >= Length())) return {std::max(loops, 1) - 1, duration};
  const double playing = std::max(elapsed - delay, 0.0);
  const int pass = static_cast<int>(playing / duration);
  return {pass, static_cast<float>(playing - pass * static_cast<double>(duration))};
}

void Playback::RunTo(double elapsed) {
  const int run = run_;
  if (Interrupted(run)) return;
  elapsed_ = elapsed;
  if (elapsed < delay) return;
  if (!std::exchange(begun_, true) && begin) begin();

  const auto [pass, time] = Locate(elapsed);
  // A long frame may skip whole passes. Each is still run to its end, so the callbacks of its
  // steps are not lost.
  while (pass_ < pass) {
    RunPass(duration);
    if (Interrupted(run)) return;
    // A backward pass needs the steps where the forward one left them, so they are rewound only
    // before a forward pass.
    if (!Backwards(++pass_)) RewindSteps();
  }
  RunPass(time);
  if (onUpdate && !Interrupted(run)) onUpdate();
  if (Interrupted(run) || loops == kForever || elapsed < Length()) return;

  done_ = true;
  // Taken out while it runs, since the callback may set another.
  if (auto call = std::exchange(onComplete, nullptr)) {
    Guarded(call);
    // Put back so that it is called again after a rewind, unless the callback has set another.
    if (!onComplete) onComplete = std::move(call);
  }
  // A callback that rewound the playback has cleared `done_`, which keeps it alive. Steps stay
  // too, since their sequence may rewind them.
  if (done_ && autoKill && !nested_) Kill();
}

void Playback::RunPass(float time) {
  if (Backwards(pass_)) return PosePass(duration - time);
  const int run = run_;
  // Also true for a duration of 0, which avoids dividing by it.
  const bool atEnd = time >= duration;
  if (apply) apply(Eased(ease, atEnd ? 1 : time / duration));
  for (std::size_t i = 0; i < steps_.size() && steps_[i].at <= time && !Interrupted(run); ++i) {
    if (Playback* step = steps_[i].playback.Get()) {
      const bool over = atEnd || time >= steps_[i].at + step->Length();
      // A finished step gets its exact length, so rounding in the subtraction cannot leave it just
      // short of its end.
      step->RunTo(over ? step->Length() : time - steps_[i].at);
    }
  }
}

// Shows an earlier moment without calling back.
void Playback::Pose(double elapsed) {
  if (!begun_ || !Wanted()) return;
  const auto [pass, time] = Locate(elapsed);
  PosePass(Backwards(pass) ? duration - time : time);
}

void Playback::PosePass(float time) {
  if (apply) apply(Eased(ease, duration > 0 ? time / duration : 0));
  for (std::size_t i = steps_.size(); i-- > 0;) {
    Playback* step = steps_[i].playback.Get();
    // Steps that are over at this time keep their end value. Later ones get a negative time, which
    // Locate takes as their start.
    if (step && time < steps_[i].at + step->Length()) step->Pose(time - steps_[i].at);
  }
}

TweenRunner::TweenRunner() { Engine::Current().On(FramePhase::Animate).Bind(this, &TweenRunner::Tick); }

Playback& TweenRunner::Add(const Object* owner) {
  // Each playback is allocated on its own, so the reference stays valid when the vector grows.
  Playback& playback = *playbacks_.emplace_back(std::make_unique<Playback>());
  if (owner) playback.owners.emplace_back(owner);
  return playback;
}

void TweenRunner::KillAllOf(const Object* owner) {
  for (const auto& playback : playbacks_) {
    if (std::ranges::any_of(playback->owners, [owner](const Watch& w) { return w.Watches(owner); }))
      playback->Kill();
  }
}

void TweenRunner::Tick() {
  const Clock& clock = Shared<Clock>();
  // What a callback starts waits for the next frame.
  for (std::size_t i = 0, count = playbacks_.size(); i < count; ++i) {
    Playback& playback = *playbacks_[i];
    try {
      playback.Tick(clock.DeltaTime(), std::min(clock.UnscaledDeltaTime(), Clock::kLongestFrame));
    } catch (...) {
      ReportCurrentException();
      // Otherwise it could throw again in every frame.
      playback.Kill();
    }
  }
  for (std::size_t i = 0; i < playbacks_.size();) {
    if (playbacks_[i]->Wanted()) {
      ++i;
      continue;
    }
    // Taken out first: the destructors of what its callbacks hold may start or kill tweens.
    const std::unique_ptr<Playback> ended = std::move(playbacks_[i]);
    playbacks_.erase(playbacks_.begin() + i);
  }
}

}  // namespace lanefall::inline engine
