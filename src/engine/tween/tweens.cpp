/*
 * Builds the ready-made tweens on StartTween. Most pair a getter with a setter in one template,
 * which reads the start value when the tween begins and blends from there. Shake and punch instead
 * take the rest value at the call and lay a fading displacement over it; their handles stay in a
 * component on the node, so that a new one can finish the last. The closures hold their target by
 * reference, which relies on a tween ending with its target.
 */
#include "engine/tween/tweens.h"

#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"

namespace lanefall::inline engine {
namespace {

// Swings a second. The two axes differ so that a shake does not run along a line.
constexpr Vec2 kShakeFrequency{17, 13};
// One and a half sine periods: the node swells, shrinks and swells again, each for a third of the
// time.
constexpr float kPunchSwings = 1.5f;

// Get and Set may be member functions or lambdas, since std::invoke takes both.
template <class Target, class Value, class Get, class Set>
Tween TweenProperty(Target& target, Get get, Set set, Value to, float seconds) {
  // Shared because begin writes it and apply reads it: captured by value, each closure would have
  // a copy of its own, and apply would never see the start value.
  const auto from = std::make_shared<Value>();
  return StartTween(
      &target, seconds,
      [&target, set, from, to](float t) { std::invoke(set, target, t == 1 ? to : Lerp(*from, to, t)); },
      [&target, get, from] { *from = std::invoke(get, target); });
}

// A node's running shake and punch, so that the next does not take a displaced node for one at rest.
struct Jolts : Component {
  Tween shake, punch;
};

}  // namespace

Tween TweenMove(Node& node, Vec2 to, float seconds) {
  return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween TweenMoveX(Node& node, float to, float seconds) {
  return TweenProperty(
      node, [](Node& n) { return n.AnchoredPosition().x; }, &Node::SetX, to, seconds);
}

Tween TweenMoveY(Node& node, float to, float seconds) {
  return TweenProperty(
      node, [](Node& n) { return n.AnchoredPosition().y; }, &Node::SetY, to, seconds);
}

Tween TweenLocalMove(Node& node, Vec2 to, float seconds) {
  return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenWorldMove(Node& node, Vec2 to, float seconds) {
  return TweenProperty(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween TweenScale(Node& node, Vec2 to, float seconds) {
  return TweenProperty(
      node, &Node::Scale, [](Node& n, Vec2 scale) { n.SetScale(scale); }, to, seconds);
}

Tween TweenScale(Node& node, float to, float seconds) { return TweenScale(node, Vec2(to), seconds); }

Tween TweenRotate(Node& node, float toDegrees, float seconds) {
  return TweenProperty(node, &Node::Rotation, &Node::SetRotation, toDegrees, seconds);
}

Tween TweenSizeDelta(Node& node, Vec2 to, float seconds) {
  return TweenProperty(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween TweenFade(CanvasGroup& group, float toAlpha, float seconds) {
  return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, toAlpha, seconds);
}

Tween TweenFade(Graphic& graphic, float toAlpha, float seconds) {
  return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, toAlpha, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
  return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenFill(Image& image, float toAmount, float seconds) {
  return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, toAmount, seconds);
}

Tween TweenNumber(const Object* owner, float from, float to, float seconds, std::function<void(float)> show) {
  // There is no begin, since the caller gives the start. The last step shows `to` itself, so
  // rounding cannot leave a score just short of its total.
  return StartTween(owner, seconds,
                    [from, to, show = std::move(show)](float t) { show(t == 1 ? to : Lerp(from, to, t)); });
}

Tween TweenShake(Node& node, float strength, float seconds) {
  Tween& shake = node.GetOrAddComponent<Jolts>().shake;
  // Has to come before the position is read below. Completing takes the old shake to t = 1, where
  // its displacement is zero, so `rest` is the true resting place and repeated shakes do not
  // drift.
  shake.Complete();
  return shake =
             StartTween(&node, seconds, [&node, strength, seconds, rest = node.AnchoredPosition()](float t) {
               // The phase grows with the seconds elapsed, so a longer shake swings more often,
               // not more slowly: half a second gives 8.5 swings in x. This needs the linear ease
               // set below, as t must be the plain share of the time.
               const Vec2 phase = kShakeFrequency * (2 * kPi * seconds * t);
               // The factor 1 - t bounds the swing: with strength 10, at t = 0.75, neither axis is
               // more than 2.5 from rest.
               node.SetAnchoredPosition(rest +
                                        Vec2(std::sin(phase.x), std::sin(phase.y)) * strength * (1 - t));
             }).SetEase(Ease::Linear);
}

Tween TweenPunch(Node& node, float amount, float seconds) {
  Tween& punch = node.GetOrAddComponent<Jolts>().punch;
  // As with the shake, finish the old punch before its scale is taken for the resting one.
  punch.Complete();
  return punch = StartTween(&node, seconds, [&node, amount, rest = node.Scale()](float t) {
                   // With amount 0.2 at t = 1/6 the sine is 1 and the two damping factors are
                   // about 0.83 and 0.97, so the scale is about 1.16 times rest. At t = 1 it is
                   // rest again.
                   node.SetScale(rest *
                                 (1 + amount * std::sin(2 * kPi * kPunchSwings * t) * (1 - t) * (1 - t * t)));
                 }).SetEase(Ease::Linear);
}

}  // namespace lanefall::inline engine
