/*
 * Picks a channel by weighted draw and notices a changed table by comparing text fingerprints.
 * CheckChangeChannel stores the current fingerprint under kChannelData even when it reports no
 * change; SaveChannelData copies that record to kLastChannelData, so the check must run first for
 * the save to keep the present table.
 */
#include "core/tables/channel_data.h"

#include "core/en_us.h"
#include "core/records/record_data_mgr.h"
#include "engine/base/log.h"

namespace lanefall::inline core {

void ChannelData::Describe(Columns& columns) {
  columns.Add("Id", Id).Add("Name", Name).Add("Percent", Percent);
}

const ChannelData* ChannelDataManager::PickByShare(float draw) const {
  float sum = 0;
  for (const ChannelData& channel : GetAllItem()) {
    sum += channel.Percent;
    // Shares of 0.25, 0 and 0.75 give a draw of 0.25 to the first row and 0.5 to the third.
    // Without the positive test, a draw of 0 could land on a leading row with no share.
    if (channel.Percent > 0 && draw <= sum) return &channel;
  }
  return nullptr;
}

bool ChannelDataManager::CheckChangeChannel() {
  if (std::exchange(checked_, true)) return false;

  std::string fingerprint;
  for (const ChannelData& channel : GetAllItem()) fingerprint += channel.Name + EnUs::Number(channel.Percent);
  RecordDataMgr& records = RecordDataMgr::Instance();
  records.SetRecordDataStr(RecordKey::kChannelData, fingerprint);
  // A new save has no table yet to tell this one from.
  const std::string last = records.GetRecordDataStr(RecordKey::kLastChannelData);
  if (last.empty() || fingerprint == last) return false;
  LogError("表格更新");
  return true;
}

void ChannelDataManager::SaveChannelData() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  records.SetRecordDataStr(RecordKey::kLastChannelData, records.GetRecordDataStr(RecordKey::kChannelData));
}

}  // namespace lanefall::inline core
