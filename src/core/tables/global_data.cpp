#include "core/tables/global_data.h"

namespace lanefall::inline core {

void GlobalData::Describe(Columns& columns) {
  columns.Add("Index", Index)
      .Add("GlobalKey", GlobalKey)
      .Add("Value", Value)
      .Add("ValueList", ValueList)
      .Add("StringValue", StringValue);
}

}  // namespace lanefall::inline core
