/*
 * Fills one list row in one of three looks: a song, the import entry or a heading. `Take` gets a
 * cell from the recycling list, and `Init` sets its look from the data pointer and the flags. A
 * tap on a song loads its audio, and the button of the import entry asks for permission.
 */
#include "screens/home/import/diy_item_cell.h"

#include "analysis/import/diy_mgr.h"
#include "analysis/import/permission_manager.h"
#include "core/records/record_data_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "screens/home/cards/rating.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(DIYItemCell);

DIYItemCell& DIYItemCell::Take(RecyclingList& list, const DIYData* data) {
  DIYItemCell& cell = list.TakeCell<DIYItemCell>("UIPrefabs/PrebfabsItem/DIYItemCell");
  cell.Init(data);
  return cell;
}

void DIYItemCell::OnCreate() {
  const Node& node = GetNode();
  root_ = node.Get("Root");
  favouriteFlag_ = node.Get("FavouriteFlag");
  starBgRoot_ = node.Get("StarGroup");
  importIcon_ = node.Get("ImportIcon");
  songName_ = node.Get<Text>("SongName");
  authorName_ = node.Get<Text>("Author");
  // The same node as `favouriteFlag_`: that one switches it, this one writes its text.
  diyText_ = node.Get<Text>("FavouriteFlag");
  playBtn_ = node.Get<Button>("PlayBtn");
  adFreeBtn_ = node.Get<Button>("AdFreeBtn");

  playBtn_->onClick.Bind(this, &DIYItemCell::OnPlayBtnClick);
  adFreeBtn_->onClick.Bind(this, &DIYItemCell::OnFreeAdBtnClick);
  // A tap on the root does the same as the play button.
  root_->Require<Button>().onClick.Bind(this, &DIYItemCell::OnPlayBtnClick);
}

void DIYItemCell::Init(const DIYData* data, bool isFavourite, bool isAlbum) {
  // The copy lets a later tap work without the caller's pointer, and null clears the song a reused
  // cell held before.
  diyData_ = data ? std::optional(*data) : std::nullopt;
  const bool isHeading = !data && isFavourite;
  // Every part is set for each look, because a recycled cell may come from another one.
  root_->SetActive(!isHeading);
  favouriteFlag_->SetActive(isHeading);
  root_->Require<Button>().SetEnabled(data != nullptr);
  playBtn_->SetActive(data != nullptr);
  starBgRoot_->SetActive(data != nullptr);
  adFreeBtn_->SetActive(!data);
  importIcon_->SetActive(!data);

  if (data) {
    ShowSong(*data);
  } else if (isHeading) {
    SetLocalizedText(*diyText_, isAlbum ? "myalbum" : "favourite");
  } else {
    ShowImportEntry();
  }
}

void DIYItemCell::ShowSong(const DIYData& song) {
  SetPlainText(*songName_, song.songName);
  SetPlainText(*authorName_, song.authorName);
  authorName_->SetActive(!song.authorName.empty());
  const int songId = DIYMgr::GetDIYSongId(song.songName);
  ShowRating(*starBgRoot_, RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kSongStarList, songId));
}

void DIYItemCell::ShowImportEntry() {
  SetLocalizedText(*songName_, "import_song_1");
  SetLocalizedText(*authorName_, "import_song_2");
  // A song without an author may have hidden this text in the same cell.
  authorName_->SetActive(true);
}

void DIYItemCell::OnPlayBtnClick() {
  if (diyData_) DIYMgr::Instance().LoadDIYSong(diyData_->audioPath);
}

void DIYItemCell::OnFreeAdBtnClick() { PermissionManager::Instance().Request(); }

}  // namespace lanefall::inline screens
