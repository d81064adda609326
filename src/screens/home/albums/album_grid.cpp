/*
 * Lays out the album table as rows of three tiles. `GridEntries` sorts the albums,
 * `AlbumPackageList` creates the rows and gives each its share of the entries, and `SongAlbumList`
 * places its tiles and passes one entry to each `SongAlbumItem`. A null entry stands for the tile
 * that promises more, and every step down to the tap handler has to allow for it. The pointers
 * lead into the table itself, so its items must stay where they are while tiles show them.
 */
#include "screens/home/albums/album_grid.h"

#include <algorithm>

#include "core/const.h"
#include "core/tables/album_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "resources/sprite_mgr.h"
#include "screens/home/albums/album_pop_wnd.h"
#include "screens/home/window/main_wnd.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr std::size_t kAlbumsThatFillTheGrid = 6;
// The middles of the second and third tile in a row that is drawn smaller.
constexpr std::array<float, 2> kNarrowPlaces{505, 825};
// The middles of the three tiles under the coins tab.
constexpr std::array<float, SongAlbumList::kTiles> kCoinsTabPlaces{200, 550, 900};

bool UnderCoinsTab() {
  const MainWnd* home = MainWnd::Find();
  return home && home->Type() == MainWnd::ToggleType::Coins;
}

// In their order, and while there are few, a null for those to come.
std::vector<const AlbumData*> GridEntries() {
  std::vector<const AlbumData*> entries;
  for (const AlbumData& album : AlbumDataManager::Instance().GetAllItem()) entries.push_back(&album);
  // Albums with equal `SortId` keep the table's order.
  std::ranges::stable_sort(entries, {}, &AlbumData::SortId);
  // One null is added, however many places are free: 4 albums give 5 entries.
  if (entries.size() < kAlbumsThatFillTheGrid) entries.push_back(nullptr);
  return entries;
}

std::size_t RowsFor(std::size_t entries) {
  // Rounds up, so 5 entries take 2 rows.
  return (entries + SongAlbumList::kTiles - 1) / SongAlbumList::kTiles;
}

const char* ReportedPage() {
  const MainWnd* home = MainWnd::Find();
  if (!home) return "";
  switch (home->Type()) {
    case MainWnd::ToggleType::Search:
      return "albumtag";
    case MainWnd::ToggleType::Shop:
      return "shop";
    case MainWnd::ToggleType::Song:
      return "mysong";
    // The coins tab, among others, is reported as an empty page.
    default:
      return "";
  }
}

}  // namespace

LANEFALL_COMPONENT(SongAlbumItem);
LANEFALL_COMPONENT(SongAlbumList);
LANEFALL_COMPONENT(AlbumPackageList);
LANEFALL_COMPONENT(AlbumSearchRoot);

void SongAlbumItem::OnCreate() {
  GetNode().Require<Button>().onClick.Bind(this, &SongAlbumItem::OnImageBtnClick);
}

void SongAlbumItem::Init(const AlbumData* album) {
  aData_ = album;
  Node& tile = GetNode();
  tile.SetName(album ? fmt::format("Album{}", album->Id) : "ComingSoon");
  tile.Get<Image>("HeadImage")
      .SetSprite(SpriteMgr::Instance().GetSprite(Const::SongImage, album ? album->AlbumIconRes : "img_mrcp"));
  SetLocalizedText(tile.Get<Text>("AlbumText"), album ? album->AlbumName : "comingsoon");
}

void SongAlbumItem::OnImageBtnClick() {
  if (!aData_) return;
  GlobalFunc::OpenWnd<AlbumPopWnd>(aData_);
  SdkMgr::SendShuShuEvent(Event_DataType::click_album, {.page = ReportedPage(), .albumId = aData_->Id});
}

void SongAlbumList::Init(std::span<const AlbumData* const> entries, float scale) {
  // The template's places must be read before the first `SetX` below moves the tiles. Later calls
  // would find the moved ones, so they are read once and kept.
  if (!places_) {
    places_.emplace();
    for (std::size_t i = 0; i < kTiles; ++i) (*places_)[i] = GetNode().Children()[i]->AnchoredPosition().x;
  }
  const bool underCoinsTab = UnderCoinsTab();
  for (std::size_t i = 0; i < kTiles; ++i) {
    Node& tile = *GetNode().Children()[i];
    tile.SetActive(i < entries.size());
    if (i < entries.size()) tile.Require<SongAlbumItem>().Init(entries[i]);
    tile.SetScale(scale);
    if (underCoinsTab) {
      tile.SetX(kCoinsTabPlaces[i]);
    } else {
      // In a smaller row the first tile keeps the template's place and only the other two move in,
      // hence the index i - 1.
      tile.SetX(scale != 1 && i > 0 ? kNarrowPlaces[i - 1] : (*places_)[i]);
    }
  }
}

// Works from the table alone, so the height can be had before any grid exists. It counts the
// entries as `InitData` does, the null included: 4 albums give 5 entries, 2 rows and 670 units.
float AlbumPackageList::Height() {
  return static_cast<float>(RowsFor(GridEntries().size())) * SongAlbumList::kHeight;
}

void AlbumPackageList::InitData() {
  const std::vector<const AlbumData*> entries = GridEntries();
  // Rows are only ever added; a second call reuses those already there and fills them anew.
  while (rows_.size() < RowsFor(entries.size())) {
    Node& row =
        Instantiate(Shared<TemplateLibrary>().Load("UIPrefabs/PrebfabsItem/SongAlbumList"), &GetNode());
    // The number of rows so far is this row's index, so it must be read before the row is added.
    // The third row stands at -670.
    row.SetY(-static_cast<float>(rows_.size()) * SongAlbumList::kHeight);
    rows_.emplace_back(row.Require<SongAlbumList>());
  }
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    // A span may not start past its end, so the offset is capped. With 5 entries the second row
    // gets the last two, and a third row left from a longer table would get an empty span and hide
    // its tiles.
    rows_[row]->Init(std::span(entries).subspan(std::min(row * SongAlbumList::kTiles, entries.size())),
                     scale);
  }
}

}  // namespace lanefall::inline screens
