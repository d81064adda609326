/*
 * Shows one tile of a strip and acts on its tap. `Refresh` stores the song, or null for the import
 * tile, and `OnCardBtnClick` goes by it: no song leads to `PermissionManager`, an open song plays
 * at once, and a locked one asks for an ad. The grant callback unlocks the song, and
 * `OnAdRewarded` plays it. As tiles are reused, both work from the song's id and not from
 * `songData_`.
 */
#include "screens/home/search/search_item_list_cell.h"

#include "analysis/import/permission_manager.h"
#include "core/global_func.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "play/level/level_manager.h"
#include "resources/audio_mgr.h"
#include "resources/sprite_mgr.h"
#include "screens/home/cards/rating.h"
#include "screens/home/cards/unlock_song.h"
#include "services/ads/ad_requests.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr auto kPlainCover = "0";

void Play(const SongData& song) {
  LevelManager::Instance().LoadLevel(song.SongId);
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

}  // namespace

LANEFALL_COMPONENT(SearchItemListCell);

void SearchItemListCell::OnCreate() {
  GetNode().Get<Button>("CardBtn").onClick.Bind(this, &SearchItemListCell::OnCardBtnClick);
}

void SearchItemListCell::Refresh(const SongData* song, bool showCrown) {
  songData_ = song;
  Node& tile = GetNode();
  tile.SetName(song ? fmt::format("Tile{}", song->SongId) : "ImportTile");
  // Each mark is set either way on every refresh, since the tile may have shown the other kind
  // before.
  tile.Get("UpFlag").SetActive(!song);
  tile.Get("AdFlag").SetActive(song && GlobalFunc::IsSongLocked(*song));
  tile.Get("Marks").SetActive(song != nullptr);
  SpriteMgr::Instance().ShowCover(tile.Get<Image>("HeadImage"), song ? song->Cover : kPlainCover);
  song ? ShowSong(*song, showCrown) : ShowImportTile();
}

void SearchItemListCell::ShowImportTile() {
  SetLocalizedText(GetNode().Get<Text>("SongName"), "diymysong");
  SetLocalizedText(GetNode().Get<Text>("Author"), "click_to_import");
}

void SearchItemListCell::ShowSong(const SongData& song, bool showCrown) {
  const Node& tile = GetNode();
  SetPlainText(tile.Get<Text>("SongName"), song.Name);
  SetPlainText(tile.Get<Text>("Author"), song.Author);

  RecordDataMgr& records = RecordDataMgr::Instance();
  // Zero crowns stand both for a row that does not show them and for a song that has won none.
  const int crowns = showCrown ? records.GetRecordDataInt(RecordKey::kSongCrownList, song.SongId) : 0;
  ShowRating(tile.Get("StarRoot"), records.GetRecordDataInt(RecordKey::kSongStarList, song.SongId));
  ShowRating(tile.Get("CrownRoot"), crowns);
  // With two crowns the stars are hidden; with none the crowns are.
  tile.Get(crowns > 0 ? "StarRoot" : "CrownRoot").SetActive(false);
}

void SearchItemListCell::OnCardBtnClick() {
  // This test must come first, as the lines below dereference the song.
  if (!songData_) return PermissionManager::Instance().Request();
  if (!GlobalFunc::IsSongLocked(*songData_)) return Play(*songData_);
  // Only the id is captured, so the callback does not depend on what the tile shows once the ad is
  // over.
  const AdGrant unlock = [songId = songData_->SongId](const AdAnalticData&) {
    const Granted granted = GlobalFunc::GrantSongByAd(songId);
    // The sound plays for a fresh grant only, but the result is returned in every case.
    if (granted == Granted::Given) AudioMgr::Instance().PlayOverlappingFx(Sound::kSongUnlocked);
    return granted;
  };
  RequestRewardedAd({this, songData_->SongId, unlock}, {.type = AdType::UnlockSong,
                                                        .page = Event_DataPage::search,
                                                        .situation = AdSituation::UnlockSong,
                                                        .position = UMengHelper::kSearchTile,
                                                        .buttonId = AnalyticDataHelper::ButtonId_AdUnlock});
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

void SearchItemListCell::OnAdRewarded(bool latest, int songId) {
  const SongData* song = GlobalFunc::SongToUnlock(songId);
  // If there is no song to play, or the player is no longer waiting at this tile, nothing starts
  // and no click is reported. The unlocking does not depend on this, as the grant callback does
  // it.
  if (!song || !AwaitedAt(GetNode(), latest)) return;
  SdkMgr::SendButtonClick(Event_DataPage::search, AnalyticDataHelper::ButtonId_Play, song->SongId);
  Play(*song);
}

}  // namespace lanefall::inline screens
