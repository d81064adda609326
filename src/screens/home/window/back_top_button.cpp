/*
 * Shows a button once a list is far down and scrolls the list to its top when it is tapped. The
 * list's scroll events drive `Fade`, and a list left at rest starts a countdown that hides the
 * button again. While the marker is active the list is travelling to the top, and scroll positions
 * are ignored.
 */
#include "screens/home/window/back_top_button.h"

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/recycling_list.h"
#include "engine/tween/tweens.h"
#include "services/ads/ad_requests.h"

namespace lanefall::inline screens {
namespace {

// Between the two the button stays as it is.
constexpr double kShowBeyond = 5400, kHideWithin = 1800;

// The quick fade answers scrolling; the slow one is for hiding after a rest or a tap.
constexpr float kQuickFade = 0.1f, kSlowFade = 0.3f;
constexpr float kRestSeconds = 0.5f, kLingerSeconds = 3, kTravelSeconds = 1;

}  // namespace

LANEFALL_COMPONENT(BackTopButton);

void BackTopButton::Configure(Fields& fields) {
  fields.Read("list", list_);
  fields.Read("marker", marker_);
  group_ = GetNode().GetComponent<CanvasGroup>();
  // `Reset` and `Fade` use the group unchecked, so a node without one is reported here.
  if (!group_) fields.Complain("needs a CanvasGroup");
}

void BackTopButton::OnCreate() {
  list_->View().onScrolled.Bind(this, &BackTopButton::OnScrollchanged);
  list_->View().onScrollingChanged.Bind(this, &BackTopButton::ScrollEndRolling);
  GetNode().Require<Button>().onClick.Bind(this, &BackTopButton::OnBtnClick);
}

void BackTopButton::Reset() {
  // The running fade has to end first, or it would go on writing its own alpha over the 0 set
  // below.
  fade_.Kill();
  shown_ = false;
  group_->SetAlpha(0);
  group_->SetBlocksRaycasts(false);
  marker_->SetActive(false);
}

void BackTopButton::Rest() {
  Reset();
  // Called at time 12, for example, this drops scroll positions until 12.5, so that a list being
  // moved by code does not bring the button up.
  restsUntil_ = Shared<Clock>().Time() + kRestSeconds;
}

void BackTopButton::Fade(bool show, float seconds) {
  // Positions arrive again and again during a scroll; only a change of state starts a fade.
  if (std::exchange(shown_, show) == show) return;
  fade_.Kill();
  fade_ = TweenFade(*group_, show ? 1 : 0, seconds).SetEase(Ease::Linear);
  // Switched at once and not at the end of the fade, so a button that is fading out takes no more
  // taps.
  group_->SetBlocksRaycasts(show);
}

void BackTopButton::OnScrollchanged(double position) {
  if (marker_->ActiveSelf() || Shared<Clock>().Time() < restsUntil_) return;
  // Going down, the button appears past 5400. On the way back it stays at 3000 and goes below
  // 1800, so it does not flicker around one limit.
  if (position > kShowBeyond) Fade(true, kQuickFade);
  if (position < kHideWithin) Fade(false, kQuickFade);
}

void BackTopButton::ScrollEndRolling(bool scrolling) {
  // New movement cancels the countdown, and a new stop starts it from the beginning.
  pendingHide_.Stop();
  if (!scrolling && shown_) pendingHide_ = StartRoutine(HideLater());
}

Routine BackTopButton::HideLater() {
  co_await Seconds(kLingerSeconds);
  Fade(false, kSlowFade);
}

void BackTopButton::OnBtnClick() {
  pendingHide_.Stop();
  StartRoutine(ShowNativeTopBack());
}

Routine BackTopButton::ShowNativeTopBack() {
  if (GlobalFunc::ShowNativeAd("listreturn")) co_await NextFrame();
  Fade(false, kSlowFade);
  // Set before the scroll starts, because the first positions on the way are still far down and
  // would show the button again.
  marker_->SetActive(true);
  list_->View().ScrollTo(0, kTravelSeconds, Ease::InSine, Owned(this, [this] { marker_->SetActive(false); }));
}

}  // namespace lanefall::inline screens
