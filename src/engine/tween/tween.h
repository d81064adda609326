#pragma once

#include <functional>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace lanefall::inline engine {

class Playback;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

// A handle to a running animation; tweens.h makes the usual ones.
//
//   slide_ = TweenMove(panel, {0, 0}, 0.3f).SetEase(Ease::OutBack).OnComplete(this, &Shop::OnArrived);
//
// A tween plays from the next `FramePhase::Animate`, whether or not its handle is kept, and reads its start
// value when its delay is over. It ends when it completes, when it is killed, and when its target or an owner
// is destroyed; hiding the target does not stop it. Callbacks may kill, restart and start any tween. An empty
// or stale handle is harmless.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Ref<Playback> playback) : playback_(std::move(playback)) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  // Plays `count` times in all, or `kForever`.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // Runs whatever the time scale.
  Tween SetUnscaled(bool unscaled = true) const;
  // With false, a completed tween stays, to be restarted.
  Tween SetAutoKill(bool autoKill) const;
  // The tween also ends with `owner`.
  Tween SetOwner(const Object* owner) const;

  Tween OnUpdate(std::function<void()> call) const;
  Tween OnComplete(std::function<void()> call) const;
  // For a callback that uses something other than the target: a method or lambda of `owner`, with which the
  // tween then ends.
  template <class Owner, class Call>
  Tween OnComplete(Owner* owner, Call call) const {
    if constexpr (std::is_member_function_pointer_v<Call>) {
      return SetOwner(owner).OnComplete([owner, call] { (owner->*call)(); });
    } else {
      return SetOwner(owner).OnComplete(std::move(call));
    }
  }

  Tween Pause() const;
  Tween Play() const;
  // Plays again, delay included, from the start values that it read the first time.
  Tween Restart() const;
  // Jumps to the end and calls the completion callback. An endless tween plays on.
  void Complete() const;
  // Ends it where it is, without the completion callback.
  void Kill() const;

  bool Alive() const;
  bool Playing() const;

 protected:
  friend class Sequence;
  Ref<Playback> playback_;
};

// Tweens and callbacks on one time line, which then plays like one tween. A tween that is put into a sequence
// belongs to it, so set it up first; one whose target is gone is skipped.
//
//   Sequence(this).Append(TweenScale(star, 1.3f, 0.1f)).Join(TweenFade(glow, 1, 0.1f)).AppendInterval(0.5f);
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Object* owner);

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  // Together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> call) const;
};

// What a tween does: `begin` runs once, to read the start value, and `apply` gets the eased progress.
Tween StartTween(const Object* target, float seconds, std::function<void(float)> apply,
                 std::function<void()> begin = {});

// A tween that only waits, and then calls.
Tween DelayedCall(const Object* owner, float seconds, std::function<void()> call);

// Kills every tween and sequence that has this target or owner. The target of a move is the node; that of a
// fade is the graphic or the group.
void KillTweens(const Object* targetOrOwner);

// Lets a routine wait until a tween has completed or was killed:  co_await Finished(TweenFade(…));
class Finished final : public Wait {
 public:
  explicit Finished(Tween tween) : tween_(std::move(tween)) {}
  bool Over() override { return !tween_.Playing(); }

 private:
  Tween tween_;
};

}  // namespace lanefall::inline engine
