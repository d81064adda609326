/*
 * Moves the tile down by one step, notes when it passes the line, and presses it itself under
 * auto-move. `LateUpdate` then settles whether it was missed or can leave. A miss costs a spare
 * life and the front row, or starts the roll-back on the last life; leaving can end the song. All
 * the movement and the checks wait while the stage is not `GamePlaying`.
 */
#include "play/tile/tile_fall.h"

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "engine/scene/fields.h"
#include "play/field/playing_com.h"
#include "play/round/auto_move.h"
#include "play/round/game_logic.h"
#include "play/tile/front_row.h"
#include "play/tile/hold_fill.h"
#include "play/tile/path_item.h"
#include "play/tile/tile_judge.h"
#include "play/tile/tile_look.h"
#include "play/tile/tile_revive.h"
#include "play/tile/tile_rules.h"
#include "resources/audio_mgr.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline play {
namespace {

bool IsPlaying() { return GameLogic::Instance().Stage() == GameStage::GamePlaying; }

// With a base line at 600, a press point of 0.5 and a tap length of 400, the tile is pressed once
// its bottom edge is below 400.
float AutoPressHeight() {
  return GameLogic::Instance().lineBasePos -
         ConfigValue(ConfigEntry::kAutoPlayPressPoint) * PlayingCom::TapLength();
}

// A spare life pays for the whole front row, and play goes on.
void ForgiveFrontRow() {
  GameDataMgr& round = GameDataMgr::Instance();
  round.SetHp(round.Hp() - 1);
  for (const Ref<PathItem>& tile : FrontRow::Tiles()) {
    // Tiles already touched keep their state, so a hold in progress goes on.
    if (!tile || !tile->Untouched()) continue;
    // No longer untouched, the tile cannot be missed a second time, and `LateUpdate` lets it
    // leave.
    tile->pressState = PathItem::ClickType::FullPressed;
    tile->Look().SetImageAlpha();
  }
  FrontRow::Drop();
}

// The last life is only taken after the roll-back and the flash.
void RollBack(double passTime) {
  AudioMgr::Instance().mainAudioPlayer.Pause();
  AudioMgr::Instance().PlaySoundFx(Sound::kDeath);
  for (const Ref<PathItem>& tile : FrontRow::Tiles()) {
    if (!tile) continue;
    // The whole row shares the missed tile's pass time, including tiles that have not reached the
    // line.
    tile->passTouchLineTime = passTime;
    tile->Revive().MarkDying();
  }
  // Leaving `GamePlaying` makes the `LateUpdate` of the remaining tiles return early, so one
  // roll-back is not started twice.
  GameLogic::Instance().SetStage(GameStage::GameRollback);
}

PathItem* LastTileStillInPlay() {
  PathItem* last = nullptr;
  for (const Ref<PathItem>& tile : PathItem::OnField()) {
    // The list runs oldest first, so the last match is the newest tile.
    if (tile && (tile->Untouched() || tile->Held())) last = tile.Get();
  }
  return last;
}

}  // namespace

LANEFALL_COMPONENT(TileFall);

void TileFall::OnEnable() { GameLogic::Instance().OnLineChanged.Bind(this, &TileFall::OnLineChangedClick); }

// Zero means not yet passed, so the next step measures the tile against the line again.
void TileFall::OnLineChangedClick() { Tile().passTouchLineTime = 0; }

// Both updates run, and the same setting lets just one of them move the tile; otherwise it would
// fall twice as far.
void TileFall::Update() {
  if (!RecordDataMgr::Instance().isUseFixedUpdate) UpdeteCheck(GameLogic::Instance().FallStep());
}

void TileFall::FixedUpdate() {
  if (RecordDataMgr::Instance().isUseFixedUpdate) UpdeteCheck(Clock::kFixedStep);
}

void TileFall::UpdeteCheck(float seconds) {
  PathItem& tile = Tile();
  if (!tile.itemData || !IsPlaying()) return;

  const float distance = seconds * GameLogic::Instance().MoveSpeed();
  GetNode().SetAnchoredPosition({0, tile.Y() - distance});
  // The head climbs by what the tile falls, which holds the front of the fill still on the screen.
  if (tile.Held()) tile.Fill().Advance(distance);

  // Noted once, as 0 stands for not yet. Before the song's start the time is held at 0, so the
  // tile still counts as not passed and is measured again on the next step.
  if (tile.passTouchLineTime == 0 &&
      tile.Y() + tile.GetPassLineOffset() <= GameDataMgr::Instance().touchLinePos) {
    tile.passTouchLineTime = std::max(0.0, GameLogic::Instance().FieldTime());
    tile.passTouchLinePos = tile.Y();
  }
  if (AutoMove::Instance().useAutoMove && tile.Untouched() && tile.Y() < AutoPressHeight()) {
    tile.Judge().AutoMoveClick();
  }
}

void TileFall::LateUpdate() {
  PathItem& tile = Tile();
  if (!tile.itemData || !IsPlaying()) return;
  // A held tile is not missed here, and it stays until its release unless auto-move is on.
  if (tile.Untouched() && IsPastReach(tile.Y(), tile.Height())) Miss();
  // A missed tile stays for the roll-back, however far a long frame has carried it.
  const bool done = !tile.Untouched() && (!tile.Held() || AutoMove::Instance().useAutoMove);
  if (done && IsOffScreen(tile.Y(), tile.Height())) Leave();
}

void TileFall::Miss() {
  GameDataMgr::Instance().SetCombo(0);
  ReportMiss();
  // With 2 lives, one is spent and play goes on. With 1, the count is left alone here and the
  // roll-back begins.
  if (GameDataMgr::Instance().Hp() > 1) {
    ForgiveFrontRow();
  } else {
    RollBack(Tile().passTouchLineTime);
  }
  Tile().RemoveDeathFollow();
}

void TileFall::ReportMiss() const {
  const SongData& song = *GameDataMgr::Instance().playSongData;
  const NoteData& note = Tile().noteData;
  const AudioMgr& audio = AudioMgr::Instance();
  // Share of the song played, 30 of 120 seconds being 0.25; a length of 0 gives 0 instead of a
  // division by zero.
  const double process = audio.GetMusicLength() > 0 ? audio.GetMusicPlayedTime() / audio.GetMusicLength() : 0;
  SdkMgr::SendShuShuEvent(Event_DataType::show_miss, {{"song_id", song.SongId},
                                                      {"song_name", song.Name},
                                                      {"process", process},
                                                      {"note_time", note.StartTime},
                                                      {"note_line", note.Line},
                                                      {"note_id", note.Id}});
}

void TileFall::Leave() {
  LeaveQueue(Tile());
  // Switching off takes the tile off the field list, so the search below cannot choose this same
  // tile, which may still be held under auto-move.
  SetActive(false);
  if (!Tile().noteData.isEndNote) return;
  // A longer tile can outlast the chart's last one, and then the song ends with that.
  if (PathItem* heir = LastTileStillInPlay()) {
    // The heir comes through here in its turn, and can hand the mark on again.
    heir->noteData.isEndNote = true;
  } else {
    const AudioMgr& audio = AudioMgr::Instance();
    GameLogic::Instance().WinAfter(OutroSeconds(audio.GetMusicLength(), audio.GetMusicPlayedTime()));
  }
}

}  // namespace lanefall::inline play
