/*
 * Plays configured moves, scalings and fades, all at once or one group at a time. `OnCreate`
 * builds one paused sequence per entry, and each play restarts those of the chosen group, after
 * their delays. A finished sequence can set off the next group, and playing the last group starts
 * the countdown that returns the effect to its pool. Delayed calls and fades refer to elements of
 * `entries_`, so the list must not change once the sequences are built.
 */
#include "ui/effects/tween_effect.h"

#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/canvas.h"
#include "engine/tween/tweens.h"
#include "ui/ports.h"

namespace lanefall::inline ui {
namespace {

using TweenStruct = TweenEffect::TweenStruct;

TweenStruct ReadEntry(Fields& fields, Node& self) {
  TweenStruct data;
  data.target = self;
  fields.Read("target", data.target);
  fields.Read("group", data.group);
  fields.Read("tweenLastTime", data.tweenLastTime);
  fields.Read("laterappear", data.laterappear);
  fields.Read("StartPosition", data.StartPosition);
  fields.Read("EndPosition", data.EndPosition);
  fields.Read("positionEase", data.positionEase);
  fields.Read("positionTime", data.positionTime);
  fields.Read("StartScale", data.StartScale);
  fields.Read("EndScale", data.EndScale);
  fields.Read("scaleEase", data.scaleEase);
  fields.Read("scaleTime", data.scaleTime);
  fields.Read("canvasGroup", data.canvasGroup);
  fields.Read("mat", data.mat);
  fields.Read("colorKey", data.colorKey);
  fields.Read("startFade", data.startFade);
  fields.Read("endFade", data.endFade);
  fields.Read("fadeEase", data.fadeEase);
  fields.Read("fadeTime", data.fadeTime);
  return data;
}

void SetMaterialAlpha(const TweenStruct& data, float alpha) {
  // Starts from the material's present colour so that only its alpha changes.
  data.mat->SetColor(data.colorKey, data.mat->GetColor(data.colorKey).WithAlpha(alpha));
}

// In a group, a start of zero means "from where it is", and the alpha is never put back.
void PoseGrouped(const TweenStruct& data) {
  if (data.StartPosition != Vec2(0)) data.target->SetLocalPosition(data.StartPosition);
  if (data.StartScale != Vec2(0)) data.target->SetScale(data.StartScale);
}

void PoseUngrouped(const TweenStruct& data) {
  // A part without a time has no tween, so its start value is ignored and the target keeps what it
  // has.
  if (data.positionTime > 0) data.target->SetLocalPosition(data.StartPosition);
  if (data.scaleTime > 0) data.target->SetScale(data.StartScale);
  if (data.fadeTime > 0 && data.canvasGroup) data.canvasGroup->SetAlpha(data.startFade);
  if (data.fadeTime > 0 && data.mat) SetMaterialAlpha(data, data.startFade);
}

}  // namespace

LANEFALL_COMPONENT(TweenEffect);

void TweenEffect::Configure(Fields& fields) {
  fields.Read("playOnAwake", playOnAwake);
  fields.Choice("type", type, {{"shunxu", PlayType::shunxu}, {"suiji", PlayType::suiji}});
  fields.Read("maxGroup", maxGroup);
  fields.Read("isPlayAutoWhenEnding", isPlayAutoWhenEnding);
  fields.Read("effectDisappearTime", effectDisappearTime);
  fields.Read("resetOnPlay", resetOnPlay);
  fields.Each("tween", [this](Fields& entry) {
    TweenStruct data = ReadEntry(entry, GetNode());
    // An entry equal in every field to an earlier one is dropped, as it would only run the same
    // animation twice on one target.
    if (data.target && std::ranges::find(entries_, data, &Entry::data) == entries_.end())
      entries_.push_back({std::move(data), {}});
  });
}

void TweenEffect::OnCreate() {
  for (Entry& entry : entries_) {
    if (!entry.data.target) continue;
    entry.sequence = MakeSequence(entry.data);
    // The hiding happens at creation only; a later play finds the target already shown.
    if (entry.data.laterappear > 0) entry.data.target->SetActive(false);
  }
  if (playOnAwake) PlayTween();
}

Tween TweenEffect::MakeSequence(const TweenStruct& data) {
  const Sequence sequence(this);
  if (data.positionTime > 0)
    sequence.Join(
        TweenLocalMove(*data.target, data.EndPosition, data.positionTime).SetEase(data.positionEase));
  if (data.scaleTime > 0)
    sequence.Join(TweenScale(*data.target, data.EndScale, data.scaleTime).SetEase(data.scaleEase));
  if (data.fadeTime > 0 && data.canvasGroup)
    sequence.Join(TweenFade(*data.canvasGroup, data.endFade, data.fadeTime).SetEase(data.fadeEase));
  if (data.fadeTime > 0 && data.mat) {
    // Captures the entry's data by reference, which is sound because the caller passes the element
    // in `entries_` and not a temporary.
    const auto show = [&data](float alpha) { SetMaterialAlpha(data, alpha); };
    sequence.Join(
        TweenNumber(this, data.startFade, data.endFade, data.fadeTime, show).SetEase(data.fadeEase));
  }
  if (isPlayAutoWhenEnding) sequence.OnComplete(this, &TweenEffect::OnPlayTweenFinish);
  // The sequence must outlive its first run, since `PlayTween` treats one that is no longer alive
  // as a reason to stop. It stays paused until `Restart`.
  return sequence.SetAutoKill(false).Pause();
}

int TweenEffect::NextGroup() const {
  if (maxGroup <= 0) return 0;
  // Groups count from 0 to `maxGroup` inclusive. With `maxGroup` 2 the turns go from -1 to 0, 1, 2
  // and back to 0.
  if (type == PlayType::shunxu) return lastGroup_ >= maxGroup ? 0 : lastGroup_ + 1;
  // Draws until the group differs from the last. This can end because `maxGroup` is at least 1
  // here, which leaves two groups or more.
  int group = lastGroup_;
  while (group == lastGroup_) group = Shared<Random>().Range(0, maxGroup + 1);
  return group;
}

void TweenEffect::PlayTween() {
  lastGroup_ = NextGroup();
  for (const Entry& entry : entries_) {
    if (maxGroup > 0 && entry.data.group != lastGroup_) continue;
    // Leaves the whole play, so neither the entries after this one nor the countdown is started.
    if (!entry.data.target || !entry.sequence.Alive()) return;
    Schedule(entry);
  }
  // Without groups `NextGroup` gives 0, which equals a `maxGroup` of 0, so each full play gets
  // here. At random, only drawing the highest group does.
  if (lastGroup_ == maxGroup) CountDownToPool();
}

void TweenEffect::Schedule(const Entry& entry) {
  Node* target = entry.data.target.Get();
  // Both delays count from the play. With `laterappear` 0.5 and `tweenLastTime` 0.2, the target
  // appears 0.3 seconds into its animation.
  if (entry.data.laterappear > 0)
    DelayedCall(target, entry.data.laterappear, [target] { target->SetActive(true); });
  if (entry.data.tweenLastTime == 0) return Restart(entry);
  DelayedCall(this, entry.data.tweenLastTime, [this, &entry] { Restart(entry); }).SetOwner(target);
}

void TweenEffect::Restart(const Entry& entry) const {
  entry.sequence.Restart();
  // Posed after the restart so that the configured start values have the last word.
  maxGroup > 0 ? PoseGrouped(entry.data) : PoseUngrouped(entry.data);
}

void TweenEffect::OnPlayTweenFinish() {
  // Ends the chain at the highest group, where going on would loop the effect for ever.
  if (maxGroup > 0 && lastGroup_ != maxGroup) PlayTween();
}

void TweenEffect::CountDownToPool() {
  // With 0.6 seconds and last-group plays at 0 and 0.4, the effect goes at 1.0; with `resetOnPlay`
  // the first countdown stands and it goes at 0.6.
  if (effectDisappearTime <= 0 || (resetOnPlay && countdown_.Playing())) return;
  if (countdown_.Alive()) {
    countdown_.Restart();
    return;
  }
  // Kept alive after it finishes, so that an effect taken from the pool again can restart the same
  // countdown. Where there is no pool, the node is just hidden.
  countdown_ = DelayedCall(this, effectDisappearTime, [this] {
                 EffectPool* pool = FindShared<EffectPool>();
                 pool ? pool->Despawn(GetNode()) : SetActive(false);
               }).SetAutoKill(false);
}

}  // namespace lanefall::inline ui
