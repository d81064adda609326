#pragma once

// The usual tweens. Each goes from where its target is when it starts, with `kDefaultEase`.

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace lanefall::inline engine {

class CanvasGroup;
class Graphic;
class Image;
class Node;

// The anchored position.
Tween TweenMove(Node& node, Vec2 to, float seconds);
Tween TweenMoveX(Node& node, float to, float seconds);
Tween TweenMoveY(Node& node, float to, float seconds);
Tween TweenLocalMove(Node& node, Vec2 to, float seconds);
Tween TweenWorldMove(Node& node, Vec2 to, float seconds);

Tween TweenScale(Node& node, Vec2 to, float seconds);
Tween TweenScale(Node& node, float to, float seconds);
Tween TweenRotate(Node& node, float toDegrees, float seconds);
Tween TweenSizeDelta(Node& node, Vec2 to, float seconds);

Tween TweenFade(CanvasGroup& group, float toAlpha, float seconds);
Tween TweenFade(Graphic& graphic, float toAlpha, float seconds);
Tween TweenColor(Graphic& graphic, Color to, float seconds);
Tween TweenFill(Image& image, float toAmount, float seconds);

// Any number, as for a score that counts up.
Tween TweenNumber(const Object* owner, float from, float to, float seconds, std::function<void(float)> show);

// These two die down and leave the node as they found it; a new one takes over from the last. To stop one
// early, `Complete` it.
Tween TweenShake(Node& node, float strength, float seconds);
// Swells by the share `amount`, as 0.2, and springs back.
Tween TweenPunch(Node& node, float amount, float seconds);

}  // namespace lanefall::inline engine
