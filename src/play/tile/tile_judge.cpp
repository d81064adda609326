#include "play/tile/tile_judge.h"

#include <fmt/format.h>

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/text.h"
#include "play/feedback/vibration.h"
#include "play/round/auto_move.h"
#include "play/round/game_logic.h"
#include "play/tile/front_row.h"
#include "play/tile/hold_fill.h"
#include "play/tile/path_item.h"
#include "play/tile/tile_look.h"
#include "play/tile/tile_revive.h"
#include "play/tile/tile_rules.h"
#include "play/tile/vague_area.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline play {
namespace {

using ClickType = PathItem::ClickType;

constexpr int kHitVibrationMs = 45;

GameStage Stage() { return GameLogic::Instance().Stage(); }
// Not the music's own clock, which reads 0 again once the music has run out.
double SongTime() { return GameLogic::Instance().FieldTime(); }

}  // namespace

LANEFALL_COMPONENT(TileJudge);

bool TileJudge::TakesTouches() const { return !Tile().rolling && !AutoMove::Instance().useAutoMove; }

// A tile is judged once. A second finger on a held hold only helps to hold it (its hit area counts the
// fingers), and earns nothing more.
void TileJudge::OnPointerDown(Vec2 press) {
  PathItem& tile = Tile();
  if (!TakesTouches() || !tile.Untouched()) return;
  if (Stage() == GameStage::GameRevive) TileRevive::TryResume(press);
  if (Stage() != GameStage::GamePlaying || !FrontRow::Has(tile)) return;

  GameLogic::Instance().OnTouchItem();
  if (!tile.IsHold()) {
    HitTap(press);
  } else if (IsInHoldWindow(tile.HeightOver(press), tile.itemData->DefaultLength, tile.DelayOffset())) {
    TakeHold(press);
  } else {
    return;
  }

  LogClickTime();
  Vibration::Vibrate(kHitVibrationMs);
  tile.RemoveDeathFollow();
}

void TileJudge::OnPointerClick(Vec2 press) {
  if (!Tile().IsHold()) OnPointerDown(press);
}

void TileJudge::HitTap(Vec2 press) {
  Tile().pressState = ClickType::FullPressed;
  Tile().Look().ShowTapped();
  FrontRow::DropIfTouched();
  GameLogic::Instance().OnItemClick(Tile(), press);
  GameDataMgr::Instance().ShowClickResult(press);
}

// A hold is judged now, for the combo, and paid when it is let go.
void TileJudge::TakeHold(Vec2 press) {
  Tile().pressState = ClickType::Pressing;
  tempPressTime_ = SongTime();
  press_ = press;
  pressedItself_ = false;
  FrontRow::DropIfTouched();
  Tile().Fill().Begin(Tile().HeightOver(press));
  GameDataMgr::Instance().ShowClickResult(press);
}

void TileJudge::Release() {
  PathItem& tile = Tile();
  if (!TakesTouches() || Stage() != GameStage::GamePlaying || !tile.Held()) return;

  tile.pressState = tile.Fill().CheckPressIsOver() ? ClickType::FullPressed : ClickType::NofullPressed;
  tile.Fill().Release();
  if (pressedItself_) return;

  // Sliding off ends a hold as lifting does. It was judged when it was taken: a second judgement here
  // would count it twice, and a great one would end the combo built meanwhile. It is paid by the same
  // press, whichever finger was the last to leave.
  tile.pressTime = SongTime() - tempPressTime_;
  GameLogic::Instance().OnItemClick(tile, press_);
}

// Paid as a release now would pay it, and then closed, so that neither the finger that lifts later nor a
// press after the revive pays for it again.
void TileJudge::LetGoForRollback() {
  PathItem& tile = Tile();
  if (!tile.Held()) return;
  if (!pressedItself_) {
    tile.pressState = tile.Fill().CheckPressIsOver() ? ClickType::FullPressed : ClickType::NofullPressed;
    tile.pressTime = SongTime() - tempPressTime_;
    GameLogic::Instance().OnItemClick(tile, press_);
  }
  tile.Close();
}

// A finger that left during a pause or a revive offer lets go as soon as play goes on. The hold would
// otherwise stay held for ever, and with it the end of the song.
void TileJudge::Update() {
  if (Tile().Held() && !Tile().Area().IsDown()) Release();
}

void TileJudge::AutoMoveClick() {
  PathItem& tile = Tile();
  GameLogic::Instance().OnTouchItem();
  pressedItself_ = true;
  tile.pressState = tile.IsHold() ? ClickType::Pressing : ClickType::FullPressed;
  if (tile.IsHold()) {
    tile.Fill().Begin(0);
  } else {
    tile.Look().ShowTapped();
  }
  GameLogic::Instance().OnItemClick(tile, {0, 0});
  GameDataMgr::Instance().ShowClickResult({0, 0});
  FrontRow::DropIfTouched();
}

void TileJudge::LogClickTime() const {
  if (RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kShowSongClickTime) < 1) return;
  Text& log = *UIRoot::Instance().debugText;
  log.SetText(
      fmt::format("{}{:.3f} 配置时间:{}\n", log.GetText(), SongTime(), Tile().noteData.StartTime / 1000.0));
}

}  // namespace lanefall::inline play
