/*
 * Runs one falling coin: Init sets its height and speed, Update lowers it, and a touch sends its
 * picture flying to the counter. The round's gold number rises when the picture lands, not when it
 * is touched. The coin marked as last finishes the flights still under way and then opens the
 * results.
 */
#include "play/tile/gold_path_item.h"

#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "engine/tween/tweens.h"
#include "play/field/playing_com.h"
#include "play/round/game_logic.h"
#include "play/tile/tile_rules.h"
#include "resources/audio_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {
namespace {

constexpr float kFadeSeconds = 0.5f, kFlightSeconds = 0.3f;
// The round screen's coin counter, from the middle of the top edge of what the notch leaves.
const Vec2 kCounter{-112, -216};
constexpr float kScaleAtCounter = 0.7f;

}  // namespace

LANEFALL_COMPONENT(GoldPathItem);

void GoldPathItem::Configure(Fields& fields) {
  Control::Configure(fields);
  fields.Read("targetImage", targetImage_);
  fields.Read("moveImage", moveImage_);
}

void GoldPathItem::Init(bool isLast) {
  GetNode().SetHeight(PlayingCom::TapLength());
  isLastNote_ = isLast;
  // The setting is a share of the canvas height per second: 0.5 on a height of 1920 gives 960
  // units.
  posValue_ = ConfigValue(ConfigEntry::kGoldFallSpeed) * UIRoot::GetMainCanvasV2Y();
}

void GoldPathItem::Update() {
  if (!GameDataMgr::Instance().StartGoldItem || GameLogic::Instance().Stage() != GameStage::GoldDown) return;
  Node& node = GetNode();
  node.SetAnchoredPosition({0, node.AnchoredPosition().y - posValue_ * Shared<Clock>().DeltaTime()});
  if (!IsOffScreen(node.AnchoredPosition().y, node.Size().y)) return;
  // The picture of a collected coin has moved to another parent by now, so it flies on while its
  // tile is switched off.
  SetActive(false);
  if (!isLastNote_) return;
  // The coins still on their way to the counter arrive at once: every coin tapped counts.
  if (const Node* lane = GetNode().Parent(); lane && lane->Parent()) {
    for (GoldPathItem* coin : lane->Parent()->GetComponentsInChildren<GoldPathItem>())
      coin->flight_.Complete();
  }
  // Comes after the flights are completed, so that their coins are in the gold number when the
  // results open.
  GameLogic::Instance().ShowResult();
}

void GoldPathItem::OnPointerDown(const PointerEvent& event) {
  // Tests and sets the flag in one step, so a second touch neither counts the coin again nor
  // starts another flight.
  if (std::exchange(isEnd_, true)) return;
  Control::OnPointerDown(event);
  TweenFade(*targetImage_, 0, kFadeSeconds);
  AudioMgr::Instance().PlayOverlappingFx(Sound::kGoldTile);
  FlyToCounter();
}

void GoldPathItem::FlyToCounter() {
  Node& coin = *moveImage_;
  // A new parent and new anchors would shift the picture, so its place on the screen is noted here
  // and put back after both.
  const Vec2 from = coin.WorldPosition();
  coin.SetParent(GetNode().Find("../../.."));
  // Anchored to the middle of the top edge, the point from which kCounter is measured.
  coin.SetAnchors({0.5f, 1}, {0.5f, 1});
  coin.SetWorldPosition(from);
  coin.SetActive(true);
  TweenScale(coin, kScaleAtCounter, kFlightSeconds);
  // Brings the notch into canvas units: 60 at a scaler of 1.5 is 40, which lowers the target from
  // -216 to -256.
  const float notch = UIRoot::Instance().notchOffsetY / UIRoot::GetMainCanvasXYScaler();
  flight_ = TweenMove(coin, kCounter - Vec2(0, notch), kFlightSeconds)
                .SetEase(Ease::Linear)
                .OnComplete(this, &GoldPathItem::OnMoveComplete);
}

void GoldPathItem::OnMoveComplete() {
  GameDataMgr::Instance().SetGoldNum(GameDataMgr::Instance().GoldNum() + 1);
  moveImage_->SetActive(false);
}

}  // namespace lanefall::inline play
