/*
 * Draws the state of the shared `HouseAdScreen` and passes the player's taps back to it. The view
 * decides nothing about ads itself: a tap changes the screen's state, `onChanged` calls `Refresh`,
 * and that shows or hides the parts. `Update` handles what moves each frame, the countdown and the
 * banner's slide. Card and banner draw their pitches from one shared turn counter.
 */
#include "services/ads/house_ad_view.h"

#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "platform/local/house_ad_screen.h"
#include "ui/root/ui_root.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline services {
namespace {

constexpr float kEaseSeconds = 0.18f;

struct Pitch {
  const char* titleKey;
  const char* textKey;
  const char* hero;
  const char* scene;
};
constexpr Pitch kPitches[] = {
    {"house_box_title", "house_box_text", "UI/mystery_box", "MainUIBG/img_dawn"},
    {"house_import_title", "house_import_text", "UI/headphones", "MainUIBG/img_neon"},
    {"house_versus_title", "house_versus_text", "UI/trophy", "MainUIBG/img_yejing"},
    {"house_endless_title", "house_endless_text", "UI/crown", "MainUIBG/img_sea"}};

HouseAdScreen& Screen() { return Shared<HouseAdScreen>(); }

// The card and the banner each have a title and a picture.
const Pitch& Dress(Node& ad, int turn) {
  const Pitch& pitch = kPitches[turn % std::ssize(kPitches)];
  ad.Get<Image>("Hero").SetSprite(pitch.hero);
  SetLocalizedText(ad.Get<Text>("Title"), pitch.titleKey);
  return pitch;
}

}  // namespace

LANEFALL_COMPONENT(HouseAdView);

void HouseAdView::Create() {
  Instantiate(Shared<TemplateLibrary>().Load("UIPrefabs/HouseAds"), &UIRoot::Instance().GetNode());
}

void HouseAdView::OnStart() {
  const Node& root = GetNode();
  card_ = root.Get("HouseAd");
  banner_ = root.Get("HouseBanner");
  root.Get<Button>("HouseAd/Poster").onClick.Bind(this, [] { Screen().Click(); });
  root.Get<Button>("HouseAd/Close").onClick.Bind(this, [] { Screen().Close(); });
  root.Get<Button>("AllowBtn").onClick.Bind(this, [] { Screen().AnswerConsent(true); });
  root.Get<Button>("RefuseBtn").onClick.Bind(this, [] { Screen().AnswerConsent(false); });
  root.Get<Button>("AdTestView/Panel/CloseBtn").onClick.Bind(this, [] { Screen().SetTestView(""); });
  Screen().onChanged.Bind(this, &HouseAdView::Refresh);
  // Draws the state that already holds, since `onChanged` reports only later changes.
  Refresh();
}

void HouseAdView::Refresh() {
  RefreshCard();
  RefreshBanner();
  GetNode().Get("ConsentForm").SetActive(Screen().IsAskingConsent());
  GetNode().Get("AdTestView").SetActive(!Screen().TestView().empty());
  GetNode().Get<Text>("Units").SetText(Screen().TestView());
}

void HouseAdView::RefreshCard() {
  if (!Screen().Card()) return card_->SetActive(false);
  // Dressed only on the step from hidden to shown, so further changes during the same showing
  // don't swap the pitch or restart the fade.
  if (!card_->ActiveSelf()) DressCard();
  const bool mayClose = Screen().SecondsLeft() <= 0;
  card_->Get("CountDown").SetActive(!mayClose);
  card_->Get("Close").SetActive(mayClose);
}

void HouseAdView::DressCard() {
  card_->SetActive(true);
  const Pitch& pitch = Dress(*card_, turn_++);
  card_->Get<Image>("Scene").SetSprite(pitch.scene);
  SetLocalizedText(card_->Get<Text>("Poster/Text"), pitch.textKey);
  // `Card()` is not null here, as `RefreshCard` has checked it.
  const bool pays = Screen().Card()->format == AdFormat::Rewarded;
  SetLocalizedText(card_->Get("Close").Get<Text>("Text"), pays ? "house_ad_claim" : "close");

  CanvasGroup& group = card_->Require<CanvasGroup>();
  group.SetAlpha(0);
  // Unscaled, because game time is stopped under a full-screen ad and the card would stay at alpha
  // 0.
  TweenFade(group, 1, kEaseSeconds).SetUnscaled();
}

void HouseAdView::RefreshBanner() {
  // `exchange` stores the new wish and returns the old one, so a change that doesn't concern the
  // banner leaves a running slide alone.
  if (std::exchange(bannerWanted_, Screen().HasBanner()) == Screen().HasBanner()) return;
  // A banner called back while still sliding out is active, and keeps its picture.
  if (!banner_->ActiveSelf()) Dress(*banner_, turn_++);
  bannerSlide_.Kill();
  // Starts from the current share, so a slide reversed at 0.4 goes back from 0.4 without a jump.
  bannerSlide_ = TweenNumber(this, bannerShare_, bannerWanted_ ? 1 : 0, kEaseSeconds, [this](float share) {
                   bannerShare_ = share;
                 }).SetUnscaled();
}

void HouseAdView::Update() {
  // The windows' safe areas give way as the banner slides in, so it covers no control.
  banner_->SetActive(bannerShare_ > 0);
  // With a height of 100, a share of 0 gives -100, 0.25 gives -75 and 1 gives 0.
  banner_->SetY((bannerShare_ - 1) * banner_->Size().y);
  UIRoot::Instance().bannerHeight = bannerShare_ * banner_->WorldRect().Size().y;

  const HouseAdScreen::Ad* ad = Screen().Card();
  const double left = Screen().SecondsLeft();
  if (!ad || left <= 0) return;
  card_->Get<Image>("CountDown/Ring").SetFillAmount(static_cast<float>(left / ad->seconds));
  // Rounded up, so 2.3 seconds left reads 3, and 0 is not shown while the close button is still
  // hidden.
  card_->Get<Text>("CountDown/Seconds").SetNumber(static_cast<int>(std::ceil(left)));
}

}  // namespace lanefall::inline services
