/*
 * Judges accepted touches by how far the press began from the touch line, and keeps score and
 * combo in the round's data. Points and combo come by two separate events, which share the same
 * test for perfection. An imperfect touch may also move the line, and later touches are then
 * measured from its new place.
 */
#include "play/field/hit_scorer.h"

#include <cmath>

#include <fmt/format.h>

#include "core/const.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/skin_data.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "play/field/playing_com.h"
#include "play/field/touch_line.h"
#include "play/pool/object_pooler.h"
#include "play/round/auto_move.h"
#include "play/round/game_logic.h"
#include "play/round/scoring.h"
#include "play/tile/front_row.h"
#include "play/tile/path_item.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {
namespace {

// This click effect plays above its tile.
constexpr int kRaisedClickEffect = 5007;
constexpr float kRaisedBy = 30;

// Turns a pixel into canvas units, those of the touch line: a press halfway up the screen gives
// half the canvas height.
float HeightOf(Vec2 press) { return press.y / Engine::Current().ScreenSize().y * UIRoot::GetMainCanvasV2Y(); }

bool IsPerfect(Vec2 press) {
  const float distance = std::abs(HeightOf(press) - GameDataMgr::Instance().touchLinePos);
  // Automatic play counts as perfect at any distance. The limit holds on both sides of the line,
  // and a press exactly at it is still perfect.
  return AutoMove::Instance().useAutoMove || distance <= ConfigValue(ConfigEntry::kPerfectDistance);
}

bool LineFollowsFingers() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  return records.LineMove() || records.GetRecordDataInt(RecordKey::kDebugLine) == 1;
}

void ShowClickEffect(Node& tile) {
  const ClickEffectData* click = GameDataMgr::Instance().clickData;
  const std::string name = click ? click->GetClickEffectId() : "";
  // An empty name and ZeroStr both stand for a skin without a click effect, as does missing click
  // data.
  if (name.empty() || name == Const::ZeroStr) return;
  Node* effect = ObjectPooler::Instance().Spawn(ResType::effect, name, &tile);
  if (!effect) return;
  const bool raised = click->SkinId == kRaisedClickEffect;
  effect->SetScale(1);
  // The effect is a child of the tile, so these heights count from the tile: half its own height
  // normally, a tap's length plus 30 for the raised one.
  effect->SetLocalPosition({0, raised ? PlayingCom::TapLength() + kRaisedBy : tile.Size().y / 2});
}

}  // namespace

LANEFALL_COMPONENT(HitScorer);

void HitScorer::OnCreate() {
  GameLogic::Instance().OnItemClick.Bind(this, &HitScorer::OnItemClick);
  GameDataMgr::Instance().ShowClickResult.Bind(this, &HitScorer::ShowResultUI);
}

void HitScorer::OnItemClick(PathItem& tile, Vec2 press) {
  const ItemType kind = tile.itemData->Type;
  if (kind == ItemType::click) ShowClickEffect(tile.GetNode());

  const bool perfect = IsPerfect(press);
  const int points = HitPoints(kind, tile.pressTime, perfect);
  GameDataMgr& round = GameDataMgr::Instance();
  // Points are added before the early return below, so an imperfect touch still scores.
  round.SetScore(round.Score() + points);

  if (!perfect) {
    // The line keeps still for the row's other tile.
    if (FrontRow::Has(tile)) return;
    if (LineFollowsFingers()) GetNode().Require<TouchLine>().Follow(HeightOf(press));
  }
  if (kind == ItemType::press) tile.ShowText(fmt::format("+{}", points));
}

void HitScorer::ShowResultUI(Vec2 press) {
  const bool perfect = IsPerfect(press);
  GameDataMgr& round = GameDataMgr::Instance();
  // One imperfect touch sets the combo back to 0. The new value is stored before the result is
  // announced, so listeners already read it.
  round.SetCombo(perfect ? round.Combo() + 1 : 0);
  GameLogic::Instance().ItemClickResult(perfect ? 1 : 0);
}

}  // namespace lanefall::inline play
