/*
 * Supplies the browse page's rows from recycled cells. `MainSearchList` takes a cell for a tag,
 * and the cell paints its header and hands its strip to `SearchItemList`. As one cell serves
 * different rows in turn, the list saves each strip's first tile in `tagPos_` before the cell is
 * recycled, and passes it to `Init` when the row returns. Cells in use refresh on record events;
 * the others catch up through `CheckCellCount`.
 */
#include "screens/home/search/main_search_list.h"

#include <algorithm>

#include "core/records/record_data_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "screens/home/search/double_pull.h"
#include "screens/home/search/search_item_list.h"
#include "screens/home/search/search_pop_wnd.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

using enum SongSearchTag;

struct RowLook {
  const char* name;
  float height;
  unsigned fromColor, toColor;
  const char* icon;
};

// By `SongSearchTag`.
constexpr std::array<RowLook, kSongSearchTagCount> kRows{{
    {"AlbumRow", 820, 0xFF9600, 0x78004C, "Icon/album"},
    {"UnlockRow", 527, 0x00C788, 0x0056B7, "Icon/lock_open"},
    {"GenreRow", 762, 0xC000FF, 0x4D00B7, "Icon/library_music"},
    {"HotRow", 527, 0xFF2A61, 0x860F55, "Icon/whatshot"},
    {"DifficultyRow", 549.5f, 0x0084FF, 0x6302E7, "Icon/speed"},
    {"MySongsRow", 527, 0xFF67F6, 0x9400A6, "Icon/favorite"},
    {"EndlessRow", 527, 0xFF9600, 0x78004C, "Icon/all_inclusive"},
}};

}  // namespace

LANEFALL_COMPONENT(MainSearchListCell);

void MainSearchListCell::OnCreate() {
  const Node& row = GetNode();
  searchItemList_ = row.Get<SearchItemList>("Strip");
  for (const char* button : {"Header", "MoreBtn"})
    row.Get<Button>(button).onClick.Bind(this, &MainSearchListCell::OnMoreBtnClick);

  RecordDataMgr& records = RecordDataMgr::Instance();
  // Bound once per cell, not per row, so the handlers check which row the cell shows at that
  // moment.
  records.OnSongUnlock.Bind(this, &MainSearchListCell::OnSongUnlock);
  records.OnStarChanged.Bind(this, &MainSearchListCell::OnStarChanged);
  records.OnDiyChanged.Bind(this, &MainSearchListCell::OnDIYChanged);
}

// A favourite's tile has a lock and stars like any other.
void MainSearchListCell::OnSongUnlock() { RefreshIfAmong({Unlock, Hot, MySongs}); }
// The endless row chooses its songs by their stars, so a new star can add a tile to it.
void MainSearchListCell::OnStarChanged() { RefreshIfAmong({Unlock, Hot, MySongs, Endless}); }
void MainSearchListCell::OnDIYChanged() { RefreshIfAmong({MySongs}); }

void MainSearchListCell::RefreshIfAmong(std::initializer_list<SongSearchTag> rows) {
  // There is no tag before the first `Init`. An inactive cell can skip the event, since `OnEnable`
  // compares again.
  if (tag_ && IsActiveAndEnabled() && std::ranges::count(rows, *tag_) > 0) Refresh();
}

// The tag comes first because the next two calls read it. The jump comes last because refilling
// keeps the scroll position, which may be that of the row this cell showed before.
void MainSearchListCell::Init(SongSearchTag tag, int pos) {
  tag_ = tag;
  ShowHeader();
  Refresh();
  searchItemList_->JumpTo(pos);
}

// The albums' colours fill their whole card.
void MainSearchListCell::ShowHeader() {
  const RowLook& look = kRows[static_cast<int>(*tag_)];
  const bool isAlbum = tag_ == Album;
  Node& row = GetNode();
  row.SetName(look.name);
  row.Get("AlbumBg").SetActive(isAlbum);
  row.Get("Gradient").SetActive(!isAlbum);
  // Only the active one of the two backgrounds needs the colours.
  row.Get<Image>(isAlbum ? "AlbumBg" : "Gradient")
      .SetGradient(Color::FromHex(look.fromColor), Color::FromHex(look.toColor), kHorizontal);
  row.Get<Image>("Flag").SetSprite(look.icon);
  SetLocalizedText(row.Get<Text>("Title"), TitleKeyOf({*tag_}));
}

void MainSearchListCell::Refresh() {
  searchItemList_->InitData(*tag_);
  starCount_ = RecordDataMgr::Instance().Game_Star();

  // While no tile qualifies for the endless row, the hint shows and the way to the full list is
  // closed. The genre and difficulty rows have no such way at all, as their own buttons open the
  // lists.
  const bool awaitsStars = tag_ == Endless && searchItemList_->Tiles().empty();
  const bool hasMore = tag_ != Gens && tag_ != Diffculty && !awaitsStars;
  const Node& row = GetNode();
  row.Get("EndlessHint").SetActive(awaitsStars);
  row.Get("MoreBtn").SetActive(hasMore);
  row.Get<Button>("Header").SetEnabled(hasMore);
}

void MainSearchListCell::CheckCellCount() {
  if (!tag_) return;
  // A song can gain a star without changing which tiles are listed, so the star total is compared
  // as well.
  if (TilesOf(*tag_) != searchItemList_->Tiles() || starCount_ != RecordDataMgr::Instance().Game_Star())
    Refresh();
}

// The tag is set by the time of a tap, as `GetCellView` calls `Init` as soon as it takes a cell.
void MainSearchListCell::OnMoreBtnClick() { GlobalFunc::OpenWnd<SearchPopWnd>(SearchCategory{*tag_}); }

LANEFALL_COMPONENT(MainSearchList);

void MainSearchList::OnCreate() {
  GetNode().Require<RecyclingList>().onCellWillRecycle.Bind(this, &MainSearchList::OnCellWillRecycle);
  // A flag left in the records would make the next pull count as a second one.
  ForgetStripPulls();
}

void MainSearchList::InitData() {
  RecyclingList& scroller = GetNode().Require<RecyclingList>();
  scroller.SetSource(this);
  scroller.ReloadData();
}

void MainSearchList::CheckRows() { GetNode().Require<RecyclingList>().RefreshActiveCellViews(); }

float MainSearchList::GetCellViewSize(int dataIndex) { return kRows[dataIndex].height; }

ListCell& MainSearchList::GetCellView(RecyclingList& list, int dataIndex) {
  auto& row = list.TakeCell<MainSearchListCell>("UIPrefabs/PrebfabsItem/MainSearchListCell");
  // The row's index is the tag's number. A strip that has not been saved yet starts at tile 0.
  row.Init(SongSearchTag{dataIndex}, tagPos_[dataIndex]);
  return row;
}

void MainSearchList::OnCellWillRecycle(ListCell& cell) {
  // The cast holds because `GetCellView` hands out no other type of cell.
  tagPos_[cell.DataIndex()] = static_cast<MainSearchListCell&>(cell).Strip().FirstInView();
}

}  // namespace lanefall::inline screens
