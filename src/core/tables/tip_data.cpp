/*
 * Ties the tip tables' columns to their rows.
 */
#include "core/tables/tip_data.h"

#include "core/records/record_data_mgr.h"
namespace lanefall::inline core {

void GuideTipData::Describe(Columns& columns) {
  columns.Add("Id", Id).Add("GuideRes", GuideRes).Add("TipKey", TipKey);
}

void TipData::Describe(Columns& columns) { columns.Add("Id", Id).Add("TipsKey", TipsKey); }

// Asked at each `Reload`, so a change of `IsInIp()` swaps the table only at the next one.
std::string GuideTipManager::TableName() {
  return RecordDataMgr::Instance().IsInIp() ? "Tables/GuideTipData_ip" : "Tables/GuideTipData";
}

}  // namespace lanefall::inline core
