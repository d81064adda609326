#include "core/tables/tip_data.h"

namespace lanefall::inline core {

void GuideTipData::Describe(Columns& columns) {
  columns.Add("Id", Id).Add("GuideRes", GuideRes).Add("TipKey", TipKey);
}

void TipData::Describe(Columns& columns) { columns.Add("Id", Id).Add("TipsKey", TipsKey); }

}  // namespace lanefall::inline core
