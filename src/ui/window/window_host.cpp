#include "ui/window/window_host.h"

#include "engine/toolkit/canvas.h"
#include "engine/tween/tweens.h"

namespace lanefall::inline ui {
namespace {

constexpr float kFadeSeconds = 0.18f;
// Never wholly clear: a window takes taps from its first frame, so it has to be seen in it.
constexpr float kFirstAlpha = 0.2f;

}  // namespace

void WindowHost::OnEnable() {
  if (!easeIn_) return;
  CanvasGroup& group = GetNode().GetOrAddComponent<CanvasGroup>();
  group.SetAlpha(kFirstAlpha);
  fade_ = TweenFade(group, 1, kFadeSeconds).SetUnscaled();
}

}  // namespace lanefall::inline ui
