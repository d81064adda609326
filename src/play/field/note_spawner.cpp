/*
 * Walks the chart once during the round, by an index kept in GameLogic, and makes a tile for each
 * note that has come down to the spawn height. The tiles of one pass enter the item queue together
 * as a row.
 */
#include "play/field/note_spawner.h"

#include "core/const.h"
#include "core/round/game_data_mgr.h"
#include "engine/scene/fields.h"
#include "play/field/playing_com.h"
#include "play/pool/object_pooler.h"
#include "play/round/game_logic.h"
#include "play/tile/path_item.h"

namespace lanefall::inline play {
namespace {

PathItem* MakeTile(const PlayingCom& field, NoteData& note, float y) {
  // Notes count their lanes from 1, the field from 0.
  const int lane = note.Line - 1;
  Node* node = ObjectPooler::Instance().Spawn(ResType::pathItem, Const::gameItem, &field.Lane(lane));
  if (!node) return nullptr;
  field.Place(*node, lane, y);
  PathItem& tile = node->Require<PathItem>();
  tile.Init(lane, *ItemDataManager::Instance().GetItem(note.Id), note);
  return &tile;
}

}  // namespace

bool IsFarTooLate(const NoteData& note, double fieldTime) {
  // The distance already covered below the spawn height; a negative value means that the note is
  // not due yet.
  const float fallen = PlayingCom::SpawnHeight() - GameLogic::Instance().HeightOf(note, fieldTime);
  return fallen > PlayingCom::TapLength() && !note.isEndNote;
}

LANEFALL_COMPONENT(NoteSpawner);

void NoteSpawner::LateUpdate() {
  const GameLogic& logic = GameLogic::Instance();
  if (logic.Stage() == GameStage::GamePlaying && !logic.IsSpeedingUp()) CheckCreateNote();
}

void NoteSpawner::CheckCreateNote() {
  GameLogic& logic = GameLogic::Instance();
  GameDataMgr& round = GameDataMgr::Instance();
  TileRow row;
  for (int& next = logic.createNoteIndex; next >= 0 && next < std::ssize(round.songNoteData);) {
    NoteData& note = round.songNoteData[next];
    // Heights follow from times alone, so a tile that follows a hold starts exactly on top of it.
    const float y = logic.HeightOf(note, logic.FieldTime());
    const float fallen = PlayingCom::SpawnHeight() - y;
    // Ends the pass at the first note not yet due, which relies on the chart being in order of
    // time.
    if (fallen < 0) break;

    // The index moves on before the note can be skipped or its tile fail to spawn, so no note is
    // tried twice. After the end note it is -1, which stops this and all later passes.
    next = note.isEndNote ? -1 : next + 1;
    if (IsFarTooLate(note, logic.FieldTime())) continue;
    if (PathItem* tile = MakeTile(GetNode().Require<PlayingCom>(), note, y)) row.emplace_back(tile);
  }
  if (!row.empty()) round.ItemQueue.push_back(std::move(row));
}

}  // namespace lanefall::inline play
