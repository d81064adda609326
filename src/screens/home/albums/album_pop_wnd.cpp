/*
 * Shows one album with its picture, description and songs. `OnOpen` takes the album from the
 * window's argument and hands its id to `AlbumPopWndList`, which picks the matching songs from the
 * table and serves them to the scrolling list as cells.
 */
#include "screens/home/albums/album_pop_wnd.h"

#include <algorithm>

#include "core/tables/album_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"
#include "resources/sprite_mgr.h"
#include "screens/home/cards/main_wnd_cell.h"
#include "ui/root/ui_resource_bar.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(AlbumPopWndList);

void AlbumPopWndList::InitData(int albumId) {
  // The list may be filled again for another album, so the earlier songs go first.
  data_.clear();
  for (const SongAlbumData& song : SongAlbumDataManager::Instance().GetAllItem()) {
    if (song.AlbumType == albumId) data_.push_back(&song);
  }
  std::ranges::stable_sort(data_, {}, &SongData::SortId);
  RecyclingList& scroller = GetNode().Require<RecyclingList>();
  scroller.SetSource(this);
  // `GetCellView` indexes `data_`, so the list is reloaded only after the songs are gathered and
  // sorted.
  scroller.ReloadData();
}

ListCell& AlbumPopWndList::GetCellView(RecyclingList& list, int dataIndex) {
  return MainWndCell::Take(list, *data_[dataIndex]);
}

void AlbumPopWnd::OnOpen(const WindowArg& arg) {
  AddItem<UIResourceBar>(mWndObject.Get());
  Get<Button>("BG2/BackBtn").onClick.Bind(this, &AlbumPopWnd::OnBackBtnClick);
  const AlbumData* album = arg.As<AlbumData>();
  // The back button is bound by now, so a window opened without an album can still be closed.
  if (!album) return;
  SetLocalizedText(Get<Text>("BG2/popText"), album->AlbumName);
  SetLocalizedText(Get<Text>("AlbumBigImage/Des"), album->AlbumDescription);
  Get<Image>("AlbumBigImage").SetSprite(SpriteMgr::Instance().GetSprite(Const::SongImage, album->AlbumBgRes));
  Get<AlbumPopWndList>("Scroll View").InitData(album->Id);
}

void AlbumPopWnd::OnBackBtnClick() {
  Close();
  AudioMgr::Instance().PlaySoundFx(Sound::kBack);
}

}  // namespace lanefall::inline screens
