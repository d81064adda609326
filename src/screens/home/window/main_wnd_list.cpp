/*
 * Feeds the home window's scrolling list, which pulls what it needs: after a reload the scroller
 * asks back for the number of rows, a height and a cell for each index. Heights and cells both
 * come from `data_` and `showSections_`, and both ask `SectionOf` whether a song row carries a
 * banner. Handing out a banner row also raises `onSectionShown`, so scrolling alone is enough to
 * announce a section.
 */
#include "screens/home/window/main_wnd_list.h"

#include "core/tables/main_ui_data.h"
#include "core/tables/song_data.h"
#include "engine/scene/fields.h"
#include "screens/home/albums/album_grid.h"
#include "screens/home/cards/main_wnd_cell.h"
#include "screens/home/window/back_top_button.h"
#include "screens/home/window/section_banner.h"

namespace lanefall::inline screens {
namespace {

constexpr float kFirstSectionHeight = 700, kSectionHeight = 800;
constexpr float kAlbumGridHeight = 1200;

}  // namespace

LANEFALL_COMPONENT(MainWndList);

void MainWndList::Configure(Fields& fields) {
  fields.Read("scroller", scroller_);
  fields.Read("backTopBtn", backTopBtn_);
}

// The entries and the flag must be in place before the reload, which reads both. Index 0 and
// indexes past the end skip the jump, so a place remembered from a longer list does no harm.
void MainWndList::InitData(ListEntries entries, int dataIndex, bool showSections) {
  data_ = std::move(entries);
  showSections_ = showSections;
  scroller_->ReloadData();
  if (dataIndex > 0 && dataIndex < GetNumberOfCells()) scroller_->JumpToDataIndex(dataIndex);
  backTopBtn_->Reset();
}

void MainWndList::OnReOpen() {
  backTopBtn_->Rest();
  scroller_->RefreshActiveCellViews();
}

const MainUIData* MainWndList::SectionOf(const SongData& song) const {
  return showSections_ && !song.HideSectionOnRecommondOn ? MainUIDataManager::Instance().GetItem(song.Section)
                                                         : nullptr;
}

float MainWndList::GetCellViewSize(int dataIndex) {
  using enum MainWndCellType;
  const ListEntry& entry = data_[dataIndex];
  // This must be the same test as in `TakeSongCell`, or a banner cell would get the height of a
  // plain row.
  if (const SongData* song = SongOf(entry); song && SectionOf(*song)) {
    return song->Section == 1 ? kFirstSectionHeight : kSectionHeight;
  }
  if (entry == ListEntry(favouriteFlag) || entry == ListEntry(album)) return kHeadingRowHeight;
  // Imported songs, the favourites' hint and songs without a banner all take the plain row height.
  return entry == ListEntry(albumItem) ? kAlbumGridHeight : kSongRowHeight;
}

ListCell& MainWndList::GetCellView(RecyclingList& list, int dataIndex) {
  using enum MainWndCellType;
  const ListEntry& entry = data_[dataIndex];
  if (const SongData* song = SongOf(entry)) return TakeSongCell(*song);
  if (entry == ListEntry(album)) return TakeHeadingCell(list, "myalbum");
  if (entry == ListEntry(albumItem)) {
    auto& grid = list.TakeCell<AlbumPackageList>("UIPrefabs/PrebfabsItem/AlbumPackageItem");
    grid.InitData();
    return grid;
  }
  return TakeMySongsCell(list, entry);
}

ListCell& MainWndList::TakeSongCell(const SongData& song) {
  const MainUIData* section = SectionOf(song);
  auto& cell = scroller_->TakeCell<MainWndCell>(section ? "UIPrefabs/PrebfabsItem/SectionCell"
                                                        : "UIPrefabs/PrebfabsItem/MainWndCell");
  cell.Init(song);
  if (section) {
    // The cell is shared by all sections, so its banner is filled anew each time it is taken.
    cell.GetNode().Get<SectionBanner>("FirstBg").Show(*section);
    CheckBGChange(*section);
  }
  return cell;
}

void MainWndList::CheckBGChange(const MainUIData& section) { onSectionShown.Raise(section); }

}  // namespace lanefall::inline screens
