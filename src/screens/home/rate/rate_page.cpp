/*
 * Runs the star panel. A tap on a star sets the count, and the count alone decides which stars are
 * lit and whether the confirm button or the hint shows. Each enable starts over: no stars, the
 * banner claimed again, and the close button held back for three seconds. Confirming or hiding
 * closes `RateWnd`, and confirming five stars opens the store's page first.
 */
#include "screens/home/rate/rate_page.h"

#include "core/records/record_data_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "platform/addresses.h"
#include "platform/device.h"
#include "resources/audio_mgr.h"
#include "screens/home/rate/rate_wnd.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {
namespace {

constexpr int kBestRating = 5;
constexpr double kCloseDelay = 3;
// What the store knows the game by.
constexpr auto kApplicationId = "game.lanefall";

void OpenStorePage() {
  // A page address that already holds a '?' gets "&id=", any other gets "?id=".
  const std::string& page = Shared<Addresses>().storePage;
  const char joint = page.find('?') == std::string::npos ? '?' : '&';
  Shared<Device>().OpenUrl(fmt::format("{}{}id={}", page, joint, kApplicationId));
}

}  // namespace

LANEFALL_COMPONENT(RatePage);

void RatePage::OnCreate() {
  starList_ = GetNode().Get("StarList");
  confirmRateBtn_ = GetNode().Get("ConfirmRateBtn");
  rateHideBtn_ = GetNode().Get("RateHideBtn");
  // Each handler keeps its star's sibling index: the third child has index 2 and so sets a count
  // of 3.
  for (const Node* star : starList_->Children())
    star->Require<Button>().onClick.Bind(this, [this, index = star->SiblingIndex()] { OnStarClick(index); });
  confirmRateBtn_->Require<Button>().onClick.Bind(this, &RatePage::RateConfirmBtnClick);
  rateHideBtn_->Require<Button>().onClick.Bind(this, &RatePage::HideRateBtn);
}

void RatePage::OnEnable() {
  StartRoutine(RevealCloseButton());
  Refresh();
}

void RatePage::Refresh() {
  SetStarCount(0);
  banner_.Show();
  SdkMgr::SendPageShow(Event_DataPage::rate);
}

Routine RatePage::RevealCloseButton() {
  // The run before left the button visible, so it is hidden again at each enable.
  rateHideBtn_->SetActive(false);
  co_await Seconds(kCloseDelay);
  rateHideBtn_->SetActive(true);
}

void RatePage::SetStarCount(int count) {
  starCount_ = count;
  // With a count of 3, siblings 0 to 2 are lit and the rest go dark.
  for (const Node* star : starList_->Children()) star->Get("Lit").SetActive(star->SiblingIndex() < count);
  confirmRateBtn_->SetActive(count > 0);
  GetNode().Get("Hint").SetActive(count == 0);
}

void RatePage::RateConfirmBtnClick() {
  // Four stars or fewer only close the window and leave the record as it was.
  if (starCount_ == kBestRating) {
    RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kIsGoRateUs, 1);
    OpenStorePage();
  }
  RateWnd::Instance().Close();
}

void RatePage::HideRateBtn() {
  RateWnd::Instance().Close();
  NotePopupClosed();
  AudioMgr::Instance().PlaySoundFx(Sound::kCloseDialog);
}

}  // namespace lanefall::inline screens
