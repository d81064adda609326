/*
 * Ties each column of the home list's section table to the row field that the parser fills from
 * it.
 */
#include "core/tables/main_ui_data.h"

namespace lanefall::inline core {

void MainUIData::Describe(Columns& columns) {
  columns.Add("Id", Id)
      .Add("UIBGRes", UIBGRes)
      .Add("UILayerRes", UILayerRes)
      .Add("LayerColor", LayerColor)
      .Add("MainImageRes", MainImageRes)
      .Add("TagImageRes", TagImageRes);
}

}  // namespace lanefall::inline core
