/*
 * Forwards the calls on a handle to the playback that it refers to, and enters new playbacks with
 * the shared runner. The reference is tested at each call, so a chain of setters runs through even
 * when nothing is left to set. A sequence is a playback too, to which those of other tweens are
 * handed over; its intervals and callbacks are themselves tweens without a target.
 */
#include "engine/tween/tween.h"

#include "engine/base/registry.h"
#include "engine/tween/playback.h"

namespace lanefall::inline engine {

Tween Tween::SetEase(Ease ease) const {
  if (playback_) playback_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (playback_) playback_->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (playback_) {
    // Any negative count becomes kForever and 0 is raised to 1, so -5 loops endlessly while 0 and
    // 1 both play once.
    playback_->loops = count < 0 ? kForever : std::max(count, 1);
    playback_->loopType = type;
  }
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (playback_) playback_->unscaled = unscaled;
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  if (playback_) playback_->autoKill = autoKill;
  return *this;
}

Tween Tween::SetOwner(const Object* owner) const {
  // Owners add up: a second call does not replace the first. Null is not entered.
  if (playback_ && owner) playback_->owners.emplace_back(owner);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> call) const {
  if (playback_) playback_->onUpdate = std::move(call);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  if (playback_) playback_->onComplete = std::move(call);
  return *this;
}

Tween Tween::Pause() const {
  if (playback_) playback_->paused = true;
  return *this;
}

Tween Tween::Play() const {
  if (playback_) playback_->paused = false;
  return *this;
}

Tween Tween::Restart() const {
  if (playback_) playback_->Rewind();
  // Play clears the pause flag, so a paused tween runs again too.
  return Play();
}

void Tween::Complete() const {
  if (playback_) playback_->Complete();
}

void Tween::Kill() const {
  if (playback_) playback_->Kill();
}

bool Tween::Alive() const { return playback_ && playback_->Wanted(); }

// Alive comes first because it also guards the dereferences after it.
bool Tween::Playing() const { return Alive() && !playback_->paused && !playback_->Done(); }

Sequence::Sequence(const Object* owner) : Tween(&Shared<TweenRunner>().Add(owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
  if (playback_ && tween.playback_) playback_->Append(*tween.playback_);
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (playback_ && tween.playback_) playback_->Join(*tween.playback_);
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  if (playback_ && tween.playback_) playback_->Insert(atSeconds, *tween.playback_);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const { return Append(StartTween(nullptr, seconds, {})); }

Sequence Sequence::AppendCallback(std::function<void()> call) const {
  // Tested before DelayedCall, which enters its tween with the runner at once: on an empty
  // sequence the callback would otherwise run by itself.
  return playback_ ? Append(DelayedCall(nullptr, 0, std::move(call))) : *this;
}

Tween StartTween(const Object* target, float seconds, std::function<void(float)> apply,
                 std::function<void()> begin) {
  Playback& playback = Shared<TweenRunner>().Add(target);
  playback.duration = std::max(seconds, 0.0f);
  playback.apply = std::move(apply);
  playback.begin = std::move(begin);
  return Tween(&playback);
}

Tween DelayedCall(const Object* owner, float seconds, std::function<void()> call) {
  // The wait has no apply, and the call sits in the completion slot. Another OnComplete on the
  // returned handle therefore replaces it, and Kill drops it.
  return StartTween(owner, seconds, {}).OnComplete(std::move(call));
}

void KillTweens(const Object* targetOrOwner) {
  // Without a runner no tween was ever started, so there is nothing to kill.
  if (TweenRunner* runner = FindShared<TweenRunner>()) runner->KillAllOf(targetOrOwner);
}

}  // namespace lanefall::inline engine
