#pragma once

#include <string>

#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// A picture that teaches a move while a song loads.
struct GuideTipData {
  int Id = 0;
  std::string GuideRes;
  std::string TipKey;  // one text key, or two separated by ','

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class GuideTipManager : public TableManager<GuideTipData, GuideTipManager> {
 public:
  // The ip region has a table of its own.
  static std::string TableName();
};

// A line of advice on the loading window.
struct TipData {
  int Id = 0;
  std::string TipsKey;  // text key

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class TipDataManager : public TableManager<TipData, TipDataManager> {
 public:
  static std::string TableName() { return "Tables/TipData"; }
};

}  // namespace lanefall::inline core
