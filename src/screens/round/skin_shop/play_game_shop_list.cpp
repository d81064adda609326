/*
 * Hands the skins to the recycling list and scrolls to the worn one. The entries are held as plain
 * pointers, so the skin data must outlive them here.
 */
#include "screens/round/skin_shop/play_game_shop_list.h"

#include <algorithm>

#include "economy/skins/role_skin_mgr.h"
#include "engine/scene/fields.h"
#include "screens/shop/skins/shop_wnd_cell.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(PlayGameShopList);

void PlayGameShopList::InitData(std::vector<const SkinData*> entries) {
  data_ = std::move(entries);
  RecyclingList& scroller = GetNode().Require<RecyclingList>();
  scroller.SetSource(this);
  scroller.ReloadData();

  const auto worn = std::ranges::find(data_, RoleSkinMgr::Instance().GetSelectSkinId(), &SkinData::SkinId);
  // Worn at index 5, the list jumps to 4; at 0 or 1 it stays at the start. A skin that is not
  // found would give the last index, hence the check against the end.
  const int before = static_cast<int>(worn - data_.begin()) - 1;
  if (worn != data_.end() && before > 0) scroller.JumpToDataIndex(before);
}

ListCell& PlayGameShopList::GetCellView(RecyclingList& list, int dataIndex) {
  ShopWndCell& cell = list.TakeCell<ShopWndCell>(ShopWndCell::kTemplate);
  cell.Init(data_[dataIndex], ShopType::PlayGamePage);
  return cell;
}

}  // namespace lanefall::inline screens
