#pragma once

#include <string>

#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// A variant of the game that a share of the new players gets.
struct ChannelData {
  int Id = 0;
  std::string Name;
  float Percent = 0;  // the share, 0 to 1

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class ChannelDataManager : public TableManager<ChannelData, ChannelDataManager> {
 public:
  static std::string TableName() { return "Tables/Channel"; }

  // The channel that a draw from 0 to 1 falls on, with the shares laid end to end; null beyond them.
  const ChannelData* PickByShare(float draw) const;

  // Whether the table differs from the one last saved; never before one has been saved. Only the first call
  // of a run can say so.
  bool CheckChangeChannel();
  // Remembers the table that was checked.
  void SaveChannelData();

 private:
  bool checked_ = false;
};

}  // namespace lanefall::inline core
