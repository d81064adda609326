/*
 * Adds to the base card what belongs to the home lists: marks, seasonal dressing, the rating and
 * the favourite's heart. The base calls OnRefresh on each redraw, and everything there is derived
 * again from the song and the records. The heart buttons therefore change the record first and
 * then redraw, and do not switch pieces themselves.
 */
#include "screens/home/cards/main_wnd_cell.h"

#include "core/global_func.h"
#include "core/records/record_data_mgr.h"
#include "economy/songs/song_access.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/tween/tweens.h"
#include "play/level/level_manager.h"
#include "resources/audio_mgr.h"
#include "screens/home/cards/difficulty_badge.h"
#include "screens/home/cards/rating.h"
#include "screens/home/cards/song_kinds.h"
#include "screens/home/window/main_wnd.h"
#include "services/analytics/sdk_mgr.h"

namespace lanefall::inline screens {
namespace {

constexpr float kHeartSwell = 0.4f, kHeartSeconds = 0.35f;

}  // namespace

LANEFALL_COMPONENT(MainWndCell);

MainWndCell& MainWndCell::Take(RecyclingList& list, const SongData& song, bool isShowCrown) {
  auto& cell = list.TakeCell<MainWndCell>("UIPrefabs/PrebfabsItem/SongCell");
  cell.Init(song, isShowCrown);
  return cell;
}

void MainWndCell::Configure(Fields& fields) { fields.Read("isInMainWnd", isInMainWnd_); }

void MainWndCell::OnCreate() {
  CellForPlaySong::OnCreate();
  const Node& card = GetNode().Get("Card");
  starGroup_ = card.Get("StarGroup");
  crownGroup_ = card.Get("CrownGroup");
  newFlag_ = card.Get("NewFlag");
  hotFlag_ = card.Get("HotFlag");
  classicFlag_ = card.Get("ClassicFlag");
  showFlag_ = card.Get<Image>("ShowFlag");
  christmasBg_ = card.Get("ChristmasBg");
  carnivalBg_ = card.Get("CarnivalBg");
  christmasFlag_ = card.Get("ChristmasFlag");
  isColletBtn_ = card.Get<Button>("IsColletBtn");
  noColletBtn_ = card.Get<Button>("NoColletBtn");
  isColletBtn_->onClick.Bind(this, &MainWndCell::OnCollectBtnClick);
  noColletBtn_->onClick.Bind(this, &MainWndCell::OnNotCollectBtnClick);
}

void MainWndCell::Init(const SongData& song, bool isShowCrown) {
  // Must be set before Co_Init, which draws at once and reads it in ShowResult.
  openCrown_ = isShowCrown;
  Co_Init(song);
}

// The same card shows many songs in turn, so each piece is switched on or off explicitly; one left
// alone would keep the state of the song before.
void MainWndCell::OnRefresh(const SongData& song) {
  newFlag_->SetActive(IsNew(song));
  hotFlag_->SetActive(IsHot(song));
  classicFlag_->SetActive(IsClassic(song));
  ShowSeason(song);

  const bool open = !GlobalFunc::IsSongLocked(song);
  isColletBtn_->SetActive(open && IsFavourite(song.SongId));
  noColletBtn_->SetActive(open && !IsFavourite(song.SongId));
  const std::optional<DifficultyBadge> badge = BadgeFor(song.Hard);
  showFlag_->SetActive(open && badge);
  if (badge) showFlag_->SetColor(badge->color);
  // ShowResult turns on only one of the two groups, and a locked song gets neither, so both are
  // cleared first.
  HideStarCrown();
  if (open) ShowResult(song);
}

// The Christmas background wins over the carnival one when a song qualifies for both. The
// Christmas flag does not depend on the song: in that season every card has it, except in the
// Arabic region.
void MainWndCell::ShowSeason(const SongData& song) {
  const bool christmas = Launch::Instance().festivalsType == FestivalsType::Christmas;
  const bool carol = christmas && IsInChristmasAlbum(song);
  christmasBg_->SetActive(carol);
  carnivalBg_->SetActive(!carol && IsCarnival(song));
  christmasFlag_->SetActive(christmas && !RecordDataMgr::Instance().IsInArabicRegion());
}

void MainWndCell::ShowResult(const SongData& song) {
  RecordDataMgr& records = RecordDataMgr::Instance();
  const int crowns = records.GetRecordDataInt(RecordKey::kSongCrownList, song.SongId);
  // Crowns replace stars and are never shown beside them. With no crowns and three stars the card
  // shows the stars, but with openCrown_ set it shows the crowns' places, all empty.
  if (crowns > 0 || openCrown_) return ShowRating(*crownGroup_, crowns);
  ShowRating(*starGroup_, records.GetRecordDataInt(RecordKey::kSongStarList, song.SongId));
}

void MainWndCell::HideStarCrown() {
  starGroup_->SetActive(false);
  crownGroup_->SetActive(false);
}

void MainWndCell::PlaySong(const SongData& song) {
  SdkMgr::SendButtonClick(Event_DataPage::main, AnalyticDataHelper::ButtonId_Play, song.SongId);
  LevelManager::Instance().LoadLevel(song.SongId);
  // An album's song that was chosen in the home list leads back there, not to its album.
  if (isInMainWnd_) LevelManager::Instance().albumId = 0;
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

// Handles the heart of a song that is not yet a favourite, and makes it one.
void MainWndCell::OnNotCollectBtnClick() {
  if (!Song()) return;
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  SetFavourite(Song()->SongId, true);
  RefreshUI();
  // Comes after the redraw, which has just made this heart visible in place of the one that was
  // tapped.
  TweenPunch(isColletBtn_->GetNode(), kHeartSwell, kHeartSeconds);
}

// Handles the filled heart, and takes the song out of the favourites.
void MainWndCell::OnCollectBtnClick() {
  if (!Song()) return;
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  SetFavourite(Song()->SongId, false);
  RefreshUI();
  // While the home window shows the player's own songs, its list must be built again, as this one
  // no longer belongs there. Under other tags, redrawing the card is enough.
  if (MainWnd* home = MainWnd::Find(); home && home->TagIndex() == SongTag::Mine)
    home->RefreshUI(SongTag::Mine);
  SdkMgr::SendButtonClick(Event_DataPage::main, AnalyticDataHelper::ButtonId_Favourite);
}

}  // namespace lanefall::inline screens
