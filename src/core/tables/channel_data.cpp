#include "core/tables/channel_data.h"

namespace lanefall::inline core {

void ChannelData::Describe(Columns& columns) {
  columns.Add("Id", Id).Add("Name", Name).Add("Percent", Percent);
}

}  // namespace lanefall::inline core
