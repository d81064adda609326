#pragma once

#include <string>

#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// The look of a section of the home list; a song's `Section` is its key.
struct MainUIData {
  int Id = 0;
  std::string UIBGRes;
  std::string UILayerRes;
  std::string LayerColor;
  std::string MainImageRes;
  std::string TagImageRes;

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class MainUIDataManager : public TableManager<MainUIData, MainUIDataManager> {
 public:
  static std::string TableName() { return "Tables/MainUIData"; }
};

}  // namespace lanefall::inline core
