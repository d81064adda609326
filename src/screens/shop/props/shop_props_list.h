#pragma once

#include <vector>

#include "core/tables/prop_data.h"
#include "engine/toolkit/recycling_list.h"

namespace lanefall::inline screens {

// Fills the list of its node with a row for each prop, and takes the height that they need.
class ShopPropsList : public Component, public ListSource {
 public:
  void Init(std::vector<const PropData*> props);

  int GetNumberOfCells() override { return static_cast<int>(data_.size()); }
  float GetCellViewSize(int) override { return kCellHeight; }
  ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  static constexpr float kCellHeight = 252;

  std::vector<const PropData*> data_;
};

}  // namespace lanefall::inline screens
