/*
 * Supplies a recycling list with prop rows, one cell for each index that the list asks for.
 */
#include "screens/shop/props/shop_props_list.h"

#include "engine/scene/fields.h"
#include "screens/shop/props/shop_props_item.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(ShopPropsList);

void ShopPropsList::Init(std::vector<const PropData*> props) {
  data_ = std::move(props);
  // Three props, for example, make 3 * 252 = 756. The data must be in place before ReloadData, as
  // the list's questions are answered from data_.
  GetNode().SetHeight(kCellHeight * static_cast<float>(data_.size()));
  RecyclingList& scroller = GetNode().Require<RecyclingList>();
  scroller.SetSource(this);
  scroller.ReloadData();
}

ListCell& ShopPropsList::GetCellView(RecyclingList& list, int dataIndex) {
  ShopPropsItem& cell = list.TakeCell<ShopPropsItem>("UIPrefabs/PrebfabsItem/ShopPropsItem");
  cell.Show(*data_[dataIndex]);
  return cell;
}

}  // namespace lanefall::inline screens
