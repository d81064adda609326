#pragma once

#include <vector>

#include "core/tables/skin_data.h"
#include "engine/toolkit/recycling_list.h"

namespace lanefall::inline screens {

// Fills the list of its node with the skins' portraits.
class PlayGameShopList : public Component, public ListSource {
 public:
  // The list opens with the worn skin as the second in view.
  void InitData(std::vector<const SkinData*> entries);

  int GetNumberOfCells() override { return static_cast<int>(data_.size()); }
  float GetCellViewSize(int) override { return kCellWidth; }
  ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  static constexpr float kCellWidth = 190;

  std::vector<const SkinData*> data_;
};

}  // namespace lanefall::inline screens
