/*
 * Keeps the answers to revive offers as three integers in the record store. The object holds no
 * state of its own, so a getter sees what was written last.
 */
#include "play/round/revive_mgr.h"

#include "core/records/record_data_mgr.h"

namespace lanefall::inline play {
namespace {

int Read(const char* key) { return RecordDataMgr::Instance().GetRecordDataInt(key); }
void Write(const char* key, int value) { RecordDataMgr::Instance().SetRecordDataInt(key, value); }

}  // namespace

void ReviveMgr::GetRevive() {
  // Has to come first, because a change of value zeroes both counts. A player at 0 ends with a
  // click count of 1; one already at 1 with a count of 4 ends at 5.
  SetWillRevive(1);
  SetClickReviveCount(ClickReviveCount() + 1);
  SetNotClickReviveCount(0);
}

int ReviveMgr::WillRevive() const { return Read(RecordKey::kReviveWill); }

void ReviveMgr::SetWillRevive(int will) {
  if (will < 0 || will == WillRevive()) return;
  Write(RecordKey::kReviveWill, will);
  SetClickReviveCount(0);
  SetNotClickReviveCount(0);
}

int ReviveMgr::ClickReviveCount() const { return Read(RecordKey::kClickReviveCount); }
void ReviveMgr::SetClickReviveCount(int count) { Write(RecordKey::kClickReviveCount, count); }

int ReviveMgr::NotClickReviveCount() const { return Read(RecordKey::kNoClickReviveCount); }
void ReviveMgr::SetNotClickReviveCount(int count) { Write(RecordKey::kNoClickReviveCount, count); }

}  // namespace lanefall::inline play
