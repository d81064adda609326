/*
 * Keeps the large pages and the portrait strip on the same skin, with the previewed skin in
 * `RoleSkinMgr` as the state they share. A page swipe or a portrait tap sets the preview first and
 * then calls `OnSkinChangeClick`, which moves the strip. A strip that comes to rest sets the
 * preview itself, and the page list follows through its own binding to the manager.
 */
#include "screens/shop/skins/shop_wnd_list.h"

#include <algorithm>

#include "economy/skins/role_skin_mgr.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "screens/shop/skins/shop_preview.h"
#include "screens/shop/skins/shop_wnd_cell.h"
#include "services/ads/ad_requests.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline screens {

namespace {

constexpr auto kPageTemplate = "UIPrefabs/PrebfabsItem/ShopPreview";
constexpr int kCellsAcross = 4;

}  // namespace

LANEFALL_COMPONENT(ShopWndList);

void ShopWndList::Configure(Fields& fields) {
  DragScrollLIst::Configure(fields);
  fields.Read("pageList", pageList_);
  fields.Read("itemParent", itemParent_);
}

// The lists are compared pointer by pointer, in order. Opening the shop again with the same skins
// therefore keeps the pages already made.
void ShopWndList::InitData(std::vector<const SkinData*> entries) {
  if (entries != data_) {
    data_ = std::move(entries);
    MakePages();
  }
  pageList_->ListPageValueInit(data_);
  pageList_->OnSelectSkin.Bind(this, &ShopWndList::OnSkinChangeClick);
  OnScrollMoveEnd.Bind(this, &ShopWndList::OnScrollEnd);

  // A single portrait would only repeat itself along the strip.
  scroller->SetActive(data_.size() > 1);
  // The strip must hold the new data before it is asked to jump to an index in it.
  scroller->ReloadData();
  CentrePreviewedSkin();
  RefreshOnInit();
}

// Pages are made in the order of `data_`, because `PageList` finds a page's position from its
// index in the same list.
void ShopWndList::MakePages() {
  itemParent_->DestroyChildren();
  for (const SkinData* skin : data_) {
    Node& page = Instantiate(Shared<TemplateLibrary>().Load(kPageTemplate), itemParent_.Get());
    page.SetName("Page" + std::to_string(skin->SkinId));
    page.Require<ShopPreview>().Init(*skin);
  }
}

// Four cells fill the canvas's width: 1080 gives 270 each.
float ShopWndList::GetCellViewSize(int) { return UIRoot::GetMainCanvasV2X() / kCellsAcross; }

ListCell& ShopWndList::GetCellView(RecyclingList& list, int dataIndex) {
  ShopWndCell& cell = list.TakeCell<ShopWndCell>(ShopWndCell::kTemplate);
  cell.Init(data_[dataIndex], ShopType::ShopPage);
  cell.OnClickSkinPreview.Bind(this, &ShopWndList::OnSkinChangeClick);
  RefreshOnInit.Bind(&cell, &ShopWndCell::RerfreshUI);
  return cell;
}

// The two halves put the cell's middle on the strip's middle. If the previewed skin is not in the
// list, the strip stays where it is.
void ShopWndList::CentrePreviewedSkin() {
  const auto found = std::ranges::find(data_, RoleSkinMgr::Instance().PreviewSkinId(), &SkinData::SkinId);
  if (found == data_.end()) return;
  scroller->JumpToDataIndex(static_cast<int>(found - data_.begin()),
                            {.listOffset = 0.5f, .cellOffset = 0.5f});
}

void ShopWndList::OnScrollEnd(int index) {
  RoleSkinMgr::Instance().SetPreviewSkinId(data_[index]->SkinId);
  RefreshOnInit();
}

// The ad may be refused, and the strip is centred either way.
void ShopWndList::OnSkinChangeClick() {
  GlobalFunc::ShowNativeAd("shopskinchange");
  CentrePreviewedSkin();
}

}  // namespace lanefall::inline screens
