/*
 * Shows the full list of one category, or the album grid. `OnOpen` stores the category and finds
 * the parts, `OnActive` fills them, and `OnHide` saves the first entry in view. That place is used
 * again only on the way back from a song; otherwise the list starts at the top. Leaving by the
 * back button also updates the home window's rows.
 */
#include "screens/home/search/search_pop_wnd.h"

#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "play/level/level_manager.h"
#include "screens/home/albums/album_grid.h"
#include "screens/home/cards/main_wnd_cell.h"
#include "screens/home/search/main_search_list.h"
#include "screens/home/window/main_wnd.h"
#include "services/ads/ad_requests.h"
#include "ui/root/ui_resource_bar.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(SearchPopWndList);

void SearchPopWndList::Init(SearchCategory category, int dataIndex) {
  // The entries are replaced before the scroller is touched, because the size and cell methods
  // index into them.
  data_ = EntriesOf(category);
  showsCrowns_ = category.tag == SongSearchTag::Endless;
  RecyclingList& scroller = GetNode().Require<RecyclingList>();
  scroller.SetSource(this);
  scroller.JumpToDataIndex(dataIndex);
}

int SearchPopWndList::FirstInView() const { return GetNode().Require<RecyclingList>().StartDataIndex(); }

float SearchPopWndList::GetCellViewSize(int dataIndex) {
  return data_[dataIndex] == ListEntry(MainWndCellType::favouriteFlag) ? kHeadingRowHeight : kSongRowHeight;
}

ListCell& SearchPopWndList::GetCellView(RecyclingList& list, int dataIndex) {
  const ListEntry& entry = data_[dataIndex];
  // Entries without a song, such as the import entry and the heading, get their cells from
  // `TakeMySongsCell`.
  if (const SongData* song = SongOf(entry)) return MainWndCell::Take(list, *song, showsCrowns_);
  return TakeMySongsCell(list, entry);
}

void SearchPopWnd::OnOpen(const WindowArg& arg) {
  // An argument of another type leaves the previous category in place.
  if (const auto* category = arg.As<SearchCategory>()) category_ = *category;
  InitCom();
  SetLocalizedText(Get<Text>("BG2/popText"), TitleKeyOf(category_));
}

// Must run before the first `Refresh`, which uses `popWndList_`.
void SearchPopWnd::InitCom() {
  popWndList_ = Get<SearchPopWndList>("Scroll View");
  AddItem<UIResourceBar>(mWndObject.Get());
  Get<Button>("BG2/BackBtn").onClick.Bind(this, &SearchPopWnd::OnBackBtnClick);
}

void SearchPopWnd::OnActive() {
  Window::OnActive();
  Refresh();
}

void SearchPopWnd::OnHide() { searchPopTagPos_ = popWndList_->FirstInView(); }

void SearchPopWnd::Refresh() {
  // Reading the flag also clears it, so one return from a song restores the place once. This
  // happens before the albums branch off, so they use the flag up too.
  const bool isBackFromSong = std::exchange(LevelManager::Instance().GoInSearchPopWnd, false);
  const bool isAlbum = category_.tag == SongSearchTag::Album;
  Get("Albums").SetActive(isAlbum);
  popWndList_->SetActive(!isAlbum);
  if (isAlbum) {
    AlbumPackageList& grid = Get<AlbumPackageList>("AlbumPackageItem");
    grid.GetNode().SetHeight(AlbumPackageList::Height());
    // The albums skip the song list, its empty notice and the native ad.
    return grid.InitData();
  }
  // If entry 12 was the first in view when the window was hidden, a return from a song jumps to
  // 12.
  popWndList_->Init(category_, isBackFromSong ? searchPopTagPos_ : 0);
  Get("NoSongs").SetActive(popWndList_->GetNumberOfCells() == 0);
  GlobalFunc::ShowNativeAd("moresong");
}

void SearchPopWnd::OnBackBtnClick() {
  Close();
  // The player may have changed their favourites here.
  const MainWnd* home = MainWnd::Find();
  // With no home window, or no browse rows inside it, there is nothing to update.
  if (auto* rows = home ? home->WndObject()->GetComponentInChildren<MainSearchList>() : nullptr)
    rows->CheckRows();
}

}  // namespace lanefall::inline screens
