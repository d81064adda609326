/*
 * Feeds a row's sideways strip: one cell per tile for the song rows, a single wide block for
 * albums, genres and difficulties. `InitData` sets the tag and the tiles before it reloads,
 * because the list's questions about count, size and cells are answered from them. Each time
 * scrolling stops, `NoteStripRest` decides whether the full list opens.
 */
#include "screens/home/search/search_item_list.h"

#include "core/records/record_data_mgr.h"
#include "core/tables/album_data.h"
#include "engine/scene/fields.h"
#include "screens/home/albums/album_grid.h"
#include "screens/home/search/double_pull.h"
#include "screens/home/search/search_item_list_cell.h"
#include "screens/home/search/search_pop_wnd.h"

namespace lanefall::inline screens {
namespace {

using enum SongSearchTag;

constexpr float kTileWidth = 280;
// A little wider than the strip, so that the albums too have an end to be pulled to.
constexpr float kBlockWidth = 1020;

// A few tiles are padded to the width of a block, for the same reason.
Padding AroundTiles(std::size_t count) {
  constexpr float kSide = 17;
  // Two tiles leave 1020 - 17 - 560 = 443 on the right, which makes 1020 in all. Four tiles give
  // -117, so the plain 17 is used.
  const float spare = count > 0 ? kBlockWidth - kSide - count * kTileWidth : 0;
  return {.left = kSide, .top = -4, .right = std::max(kSide, spare)};
}

const char* GenreBlock() {
  return RecordDataMgr::Instance().IsInTargetIp("JP") ? "UIPrefabs/PrebfabsItem/CardGenreJapan"
                                                      : "UIPrefabs/PrebfabsItem/CardGenre";
}

}  // namespace

LANEFALL_COMPONENT(SearchItemList);

RecyclingList& SearchItemList::Scroller() const { return GetNode().Require<RecyclingList>(); }

bool SearchItemList::HoldsBlock() const { return tag_ == Album || tag_ == Gens || tag_ == Diffculty; }

void SearchItemList::OnCreate() {
  Scroller().View().onScrollingChanged.Bind(this, &SearchItemList::OnScrollDraging);
}

void SearchItemList::InitData(SongSearchTag tag) {
  tag_ = tag;
  tiles_ = TilesOf(tag);
  RecyclingList& scroller = Scroller();
  scroller.padding = HoldsBlock() ? Padding{} : AroundTiles(tiles_.size());
  // The genre and difficulty blocks are not scrolled; their buttons lead to the lists.
  scroller.View().SetEnabled(tag != Gens && tag != Diffculty);
  scroller.SetSource(this);
  // A refresh after a new star or unlock must not throw the player back to the start. A caller
  // that wants another place calls `JumpTo` afterwards.
  scroller.ReloadKeepingPosition();
}

int SearchItemList::GetNumberOfCells() {
  // Without albums there is no block to show.
  if (tag_ == Album && AlbumDataManager::Instance().GetAllItem().empty()) return 0;
  return HoldsBlock() ? 1 : static_cast<int>(tiles_.size());
}

float SearchItemList::GetCellViewSize(int) { return HoldsBlock() ? kBlockWidth : kTileWidth; }

ListCell& SearchItemList::GetCellView(RecyclingList& list, int dataIndex) {
  if (tag_ == Gens) return list.TakeCell(GenreBlock());
  if (tag_ == Diffculty) return list.TakeCell("UIPrefabs/PrebfabsItem/SearchHardTag");
  if (tag_ == Album) {
    auto& grid = list.TakeCell<AlbumSearchRoot>("UIPrefabs/PrebfabsItem/AlbumSearchRoot");
    grid.Init();
    return grid;
  }
  // The block rows must have returned by now, since their `tiles_` is empty. For the import entry
  // `SongOf` gives null, which makes the import tile.
  auto& tile = list.TakeCell<SearchItemListCell>("UIPrefabs/PrebfabsItem/SearchItemListCell");
  tile.Refresh(SongOf(tiles_[dataIndex]), /*showCrown=*/tag_ == Endless);
  return tile;
}

void SearchItemList::OnScrollDraging(bool scrolling) {
  if (scrolling) return;
  // Rests away from the end are passed on too, because they cancel a pull that is waiting.
  if (NoteStripRest(tag_, /*isAtEnd=*/Scroller().View().NormalizedPosition() == 1))
    GlobalFunc::OpenWnd<SearchPopWnd>(SearchCategory{tag_});
}

}  // namespace lanefall::inline screens
