/*
 * Measures the field against the canvas, places tiles in their lanes and sets up the start tile.
 * The base height of the touch line is worked out first, because the start tile stands on it.
 * Other components take their spawn height and tap length from here, so tiles made by different
 * ones agree in scale.
 */
#include "play/field/playing_com.h"

#include <algorithm>

#include "core/const.h"
#include "core/constant_data.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/base/random.h"
#include "engine/scene/fields.h"
#include "play/level/playable_chart.h"
#include "play/pool/object_pooler.h"
#include "play/round/game_logic.h"
#include "play/versus/pk_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {
namespace {

void StandOnLine(Node& startTile) {
  // On a canvas lower than the design height the tile is raised by a tenth of its own height.
  const float lift = UIRoot::GetMainCanvasV2Y() < ConstantData::Height ? startTile.Size().y / 10 : 0;
  startTile.SetY(GameLogic::Instance().lineBasePos + lift);
}

}  // namespace

LANEFALL_COMPONENT(PlayingCom);

float PlayingCom::SpawnHeight() {
  constexpr float kMargin = 500;
  return UIRoot::GetMainCanvasV2Y() + kMargin;
}

float PlayingCom::BgGap() {
  // The larger ratio covers both directions: at 1080 x 2400 the ratios are 1 and 1.25, so the
  // picture grows by 1.25 and overhangs at the sides.
  return std::max(UIRoot::GetMainCanvasV2X() / ConstantData::Width,
                  UIRoot::GetMainCanvasV2Y() / ConstantData::Height);
}

float PlayingCom::TapLength() {
  const ItemData* tap = ItemDataManager::Instance().GetItem(kTapTileId);
  return tap ? tap->DefaultLength : 0;
}

void PlayingCom::Configure(Fields& fields) {
  fields.Read("lanes", roadList_);
  fields.Read("startRoot", startRoot_);
  fields.Read("tryEffect", tryEffectRoot_);
  // Place and Lane index this list without a check, so the number of lanes has to be right here.
  if (roadList_.size() != kLaneCount) fields.Complain("the field needs four lanes");
}

void PlayingCom::OnCreate() {
  GameLogic::Instance().lineBasePos = ConfigValue(ConfigEntry::kTouchLineHeight) * UIRoot::GetMainCanvasV2Y();
  GameDataMgr::Instance().OnTryEffect.Bind(
      this, [this] { tryEffectRoot_->SetActive(GameDataMgr::Instance().InTryEffect()); });
  // A match starts by its count-down.
  if (!PKMgr::Instance().isPking) CreateStartPathItem();
}

void PlayingCom::Place(Node& tile, int lane, float y) const {
  constexpr Vec2 kBottom{0.5f, 0};
  // The lines between the lanes stay visible: an inner lane has two.
  const float lines = lane == 0 || lane == kLaneCount - 1 ? 1 : 2;
  if (tile.Parent() != &Lane(lane)) tile.SetParent(&Lane(lane));
  // Both anchors are the same point, so the tile's size does not stretch with its lane.
  tile.SetAnchors(kBottom, kBottom);
  tile.SetPivot(kBottom);
  tile.SetScale(1);
  // In a lane 270 wide, an outer tile is 269 wide and an inner one 268.
  tile.SetWidth(Lane(lane).Size().x - lines);
  tile.SetAnchoredPosition({0, y});
}

void PlayingCom::CreateStartPathItem() {
  const int lane = Shared<Random>().Range(1, kLaneCount - 1);
  Node* tile = ObjectPooler::Instance().Spawn(ResType::pathItem, Const::gameStart, &Lane(lane));
  if (!tile) return;

  // Gives the tile its lane's width while it is still in the lane; the steps below then change its
  // pivot, height and parent.
  Place(*tile, lane, 0);
  tile->SetPivot({0.5f, 0.5f});
  tile->SetHeight(ConfigValue(ConfigEntry::kStartTileHeight));
  // The touch line runs over the other tiles, but would strike through this one's word.
  tile->SetParent(startRoot_.Get());
  // The tile now has another parent, so the lane's position is converted into that parent's space
  // to keep it over the lane.
  tile->SetX(startRoot_->ToLocal(Lane(lane).WorldPosition()).x);
  StandOnLine(*tile);
  // A stretch of the field can change the heights that StandOnLine reads, so the tile is put on
  // the line again.
  GameLogic::Instance().OnFieldStretched.Bind(tile, [tile] { StandOnLine(*tile); });
}

}  // namespace lanefall::inline play
