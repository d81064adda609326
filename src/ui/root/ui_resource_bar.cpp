/*
 * Shows the counters for coins, stars and crowns and keeps them in step with RecordDataMgr. The
 * constructor's CreateItem runs OnOpen, which finds the texts, and then OnShow, which binds the
 * record events and fills in the numbers; later changes arrive through the bound handlers. The
 * bindings last until OnClose, so a hidden bar still follows the records.
 */
#include "ui/root/ui_resource_bar.h"

#include "core/records/record_data_mgr.h"
#include "engine/base/clock.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "ui/ports.h"

namespace lanefall::inline ui {
namespace {

constexpr float kPunch = 0.3f, kPunchSeconds = 0.35f;
constexpr int kOwnSortingOrder = 200;
constexpr int kTapsForDebug = 10;
// A slower tap starts the count again.
constexpr double kDebugTapGapSeconds = 1;

void ShowChange(const Ref<Text>& counter, int value) {
  if (!counter) return;
  counter->SetNumber(value);
  // The icon sits beside the counter under the same parent. Unscaled time lets the punch play
  // while the game is paused.
  TweenPunch(counter->GetNode().Parent()->Get("Image"), kPunch, kPunchSeconds).SetUnscaled();
}

}  // namespace

// CreateItem reaches this class's own hooks although they are virtual, because the base and the
// members are complete once this body runs.
UIResourceBar::UIResourceBar(Node* parent, int count) { CreateItem(parent, count); }

UIResourceBar::UIResourceBar(Node* parent, bool useCanvas) : UIResourceBar(parent) {
  if (useCanvas) return;
  // Read before the node gets its own canvas, which the lookup could otherwise return in place of
  // the parent's.
  const int layer = self->GetComponentInParent<Canvas>()->SortingLayer();
  Canvas& own = self->AddComponent<Canvas>();
  own.SetSortingLayer(layer);
  own.SetSortingOrder(kOwnSortingOrder);
}

void UIResourceBar::OnOpen() {
  SetName(PrefabName());
  coinText_ = self->Get<Text>("CoinText");
  starText_ = self->Get<Text>("StarText");
  crownText_ = self->Get<Text>("CrownText");
  coinTextImage = self->Get("Res1/Image");
  // The hidden way into the debug window, from the coins or the stars.
  for (const char* counter : {"Res1", "Res2"})
    self->Get<Button>(counter).onClick.Bind(this, &UIResourceBar::OnDebugBtnClick);
}

void UIResourceBar::OnShow() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  records.OnCoinUpdate.Bind(this, &UIResourceBar::OnCoinUpdate);
  records.OnStarUpdate.Bind(this, &UIResourceBar::OnStarUpdate);
  records.OnCrownUpdate.Bind(this, &UIResourceBar::OnCrownUpdate);
  RefreshUI();
}

void UIResourceBar::OnClose() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  records.OnCoinUpdate.Unbind(this);
  records.OnStarUpdate.Unbind(this);
  records.OnCrownUpdate.Unbind(this);
}

void UIResourceBar::RefreshUI() {
  if (!self) return;
  // A count of 1 leaves "Res1" alone, 2 adds "Res2", and 3 or more adds "Res3".
  self->Get("Res2").SetActive(showTypeCount >= 2);
  self->Get("Res3").SetActive(showTypeCount >= 3);
  RecordDataMgr& records = RecordDataMgr::Instance();
  coinText_->SetNumber(records.Game_Coin());
  starText_->SetNumber(records.Game_Star());
  crownText_->SetNumber(records.Game_Crown());
}

void UIResourceBar::OnCoinUpdate(int coins) { ShowChange(coinText_, coins); }
void UIResourceBar::OnStarUpdate(int stars) { ShowChange(starText_, stars); }
void UIResourceBar::OnCrownUpdate(int crowns) { ShowChange(crownText_, crowns); }

void UIResourceBar::OnDebugBtnClick() {
  const double now = Shared<Clock>().UnscaledTime();
  // The exchange yields the previous tap's time while storing this one. A gap of 1.2 seconds
  // resets the count and makes this tap the first of a new run; a gap of exactly 1 still counts.
  if (now - std::exchange(lastClickTime_, now) > kDebugTapGapSeconds) clickCount_ = 0;
  if (++clickCount_ < kTapsForDebug) return;
  clickCount_ = 0;
  Shared<UiRequests>().openDebugWnd();
}

}  // namespace lanefall::inline ui
