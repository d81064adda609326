/*
 * Draws a song card from its song and the current offer, and leads each tap to playing or
 * unlocking. Co_Init, OnEnable and the unlock event all end in Co_RefreshUI, which may run at any
 * time and as often as needed. A coin unlock enters the song at once, while an ad unlock is
 * granted by song id in a callback and the song is entered later, in OnAdRewarded. While the free
 * period is not over, one routine per card watches for its end.
 */
#include "screens/home/cards/cell_for_play_song.h"

#include <utility>

#include "core/global_func.h"
#include "core/records/data_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/song_data.h"
#include "economy/songs/song_access.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "resources/audio_mgr.h"
#include "screens/home/cards/difficulty_badge.h"
#include "screens/home/cards/song_preview.h"
#include "screens/home/cards/unlock_song.h"
#include "services/ads/ad_requests.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr double kFreePeriodCheckSeconds = 0.1;

void ShowPrice(Button& button, bool show, int price) {
  button.SetActive(show);
  if (show) button.GetNode().Get<Text>("Text").SetNumber(price);
}

}  // namespace

void CellForPlaySong::OnCreate() {
  const Node& card = GetNode().Get("Card");
  preview_ = card.Get<SongPreview>("Head");
  songName_ = card.Get<Text>("SongName");
  author_ = card.Get<Text>("Author");
  hardGroup_ = card.Get("HardGroup");
  unlockFlag_ = card.Get("UnlockFlag");

  // Gives null for a button the template lacks. Only DoubleUnlockCoinBtn is checked for that
  // later; ShowOffer uses the other four directly, so a template must have them.
  const auto bind = [&](std::string_view name, auto handler) -> Button* {
    const Node* node = card.Search(name);
    if (!node) return nullptr;
    node->Require<Button>().onClick.Bind(this, handler);
    return &node->Require<Button>();
  };
  playBtn_ = bind("PlayBtn", &CellForPlaySong::OnPlayBtnClick);
  limitTimeFreeBtn_ = bind("LimitTimeFreeBtn", &CellForPlaySong::OnPlayBtnClick);
  unlockByCoinBtn_ = bind("UnlockByCoinBtn", &CellForPlaySong::OnUnlockSongByCoin);
  doubleUnlockCoinBtn_ = bind("DoubleUnlockCoinBtn", &CellForPlaySong::OnUnlockSongByCoin);
  unlockByAdBtn_ = bind("UnlockByAdBtn", &CellForPlaySong::OnUnlockSongByAd);
  card.Require<Button>().onClick.Bind(this, &CellForPlaySong::OnBgButtonClick);

  // Any unlock may change what this card offers, so it is drawn again. A hidden card can skip
  // this, because OnEnable draws it.
  RecordDataMgr::Instance().OnSongUnlock.Bind(this, [this] {
    if (IsActiveAndEnabled()) RefreshUI();
  });
}

// The records, the language and the free period may all have changed while it was hidden.
void CellForPlaySong::OnEnable() { RefreshUI(); }

void CellForPlaySong::Co_Init(const SongData& song) {
  // Only the pointer is kept, so the row must outlive its use by the card.
  songData_ = &song;
  GetNode().SetName(fmt::format("Song{}", song.SongId));
  RefreshUI();
}

void CellForPlaySong::Co_RefreshUI() {
  // OnEnable can come before the first song, and Co_Init before OnCreate has found the pieces.
  // Whichever comes last does the drawing.
  if (!songData_ || !preview_) return;
  const SongData& song = *songData_;
  SetPlainText(*songName_, song.Name);
  SetPlainText(*author_, song.Author);
  preview_->Show(song, page_);
  ShowDifficulty(song.Hard);
  ShowOffer(song);
  // Comes after the base's own drawing, so a derived card can rely on it or change it.
  OnRefresh(song);
  // Each redraw passes here, so the check for a running watch keeps the card from starting a
  // second one.
  if (!DataManager::IsLimitTimeOver() && !freePeriodWatch_.Running())
    freePeriodWatch_ = StartRoutine(WatchFreePeriod());
}

void CellForPlaySong::ShowDifficulty(int hard) {
  const std::optional<DifficultyBadge> badge = BadgeFor(hard);
  hardGroup_->SetActive(badge.has_value());
  if (!badge) return;
  hardGroup_->SetWidth(badge->width);
  hardGroup_->Require<Image>().SetColor(badge->color);
  SetLocalizedText(hardGroup_->Get<Text>("Text"), badge->textKey);
}

// A song that takes coins or an ad shows the ad button with the double button beside it, and the
// plain coin button stays hidden. With coins alone, the plain button carries the price. The lock
// mark depends on `play` only, so it stays on a song that is merely free for now.
void CellForPlaySong::ShowOffer(const SongData& song) {
  const SongOffer offer = OfferFor(song);
  unlockFlag_->SetActive(!offer.play);
  playBtn_->SetActive(offer.play);
  limitTimeFreeBtn_->SetActive(offer.freePlay);
  if (Node* hint = LimitTimeFreeHit()) hint->SetActive(offer.freePlay);
  unlockByAdBtn_->SetActive(offer.ad);
  ShowPrice(*unlockByCoinBtn_, offer.coins && !offer.ad, song.UnlockNum);
  if (doubleUnlockCoinBtn_) ShowPrice(*doubleUnlockCoinBtn_, offer.coins && offer.ad, song.UnlockNum);
}

Node* CellForPlaySong::LimitTimeFreeHit() const { return limitTimeFreeBtn_->GetNode().Search("Icon"); }

// A clock put back before the start hides the period, and one that comes forward again shows it again: only
// the end of its minutes ends it. So a card shown while the clock is back watches for it too.
Routine CellForPlaySong::WatchFreePeriod() {
  bool during = DataManager::IsLimitTimeDuring();
  while (!DataManager::IsLimitTimeOver()) {
    if (std::exchange(during, DataManager::IsLimitTimeDuring()) != during) RefreshUI();
    co_await Seconds(kFreePeriodCheckSeconds);
  }
  RefreshLimitTimeCountDown();
}

// Several cards may get here for the same period; each clears the same shared flag and then
// redraws itself.
void CellForPlaySong::RefreshLimitTimeCountDown() {
  if (!DataManager::IsLimitTimeOver()) return;
  DataManager::SetIsLimitTimeStart(false);
  RefreshUI();
}

void CellForPlaySong::OnPlayBtnClick() {
  if (songData_) PlaySong(*songData_);
}

// A song that takes either coins or an ad leaves the choice to its buttons.
void CellForPlaySong::OnBgButtonClick() {
  if (!songData_) return;
  // Worked out again at the tap, since the offer may have changed since the card was drawn.
  const SongOffer offer = OfferFor(*songData_);
  if (offer.play || offer.freePlay) return PlaySong(*songData_);
  if (songData_->UnlockType == SongDataUnlockType::Ad) return OnUnlockSongByAd();
  if (songData_->UnlockType == SongDataUnlockType::Coin) OnUnlockSongByCoin();
}

void CellForPlaySong::OnUnlockSongByCoin() {
  if (!songData_) return;
  const SongData& song = *songData_;
  // On failure no song is entered, but the click is still reported and the tap still sounds.
  if (GlobalFunc::UnlockSong(song, SongDataUnlockType::Coin)) {
    AudioMgr::Instance().PlayOverlappingFx(Sound::kCoinsSpent);
    EnterUnlockedSong(song);
  }
  SdkMgr::SendButtonClick(page_, AnalyticDataHelper::ButtonId_CoinUnlock);
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

void CellForPlaySong::OnUnlockSongByAd() {
  // Checked before the report, so a tap on an open song or during an ad does not count as a
  // request.
  if (!songData_ || GlobalFunc::IsSongUnlocked(songData_->SongId) || AdsManager::Instance().IsAdOnScreen())
    return;
  ReportRewardedRequest(
      {.type = AdType::UnlockSong,
       .page = page_,
       .situation = AdSituation::UnlockSong,
       .position = page_ == Event_DataPage::main ? UMengHelper::kHomeCard : UMengHelper::kResultCard,
       .buttonId = AnalyticDataHelper::ButtonId_AdUnlock});
  // The song is the player's also when the card, or its result, has gone before the reward came.
  const AdGrant unlock = [songId = songData_->SongId](const AdAnalticData& request) {
    // Only a grant that really gave the song is sounded and reported; any other result is just
    // passed back to the caller.
    const Granted granted = GlobalFunc::GrantSongByAd(songId);
    if (granted == Granted::Given) {
      AudioMgr::Instance().PlayOverlappingFx(Sound::kCoinsReceived);
      ReportAdUnlock(request);
    }
    return granted;
  };
  // The callback unlocks the song, and the card is passed along only to be told of it in
  // OnAdRewarded.
  GlobalFunc::UnlockSong(*songData_, SongDataUnlockType::Ad, {this, songData_->SongId, unlock});
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

void CellForPlaySong::OnAdRewarded(bool latest, int songId) {
  // A late reward, of an ad closed before it came, may find the player in another song's round by now.
  const SongData* song = GlobalFunc::SongToUnlock(songId);
  if (song && AwaitedAt(GetNode(), latest)) EnterUnlockedSong(*song);
}

void CellForPlaySong::EnterUnlockedSong(const SongData& song) {
  // This page value is shared, so it is set before EnterGame, where the derived card may start the
  // round.
  AnalyticDataHelper::page() = page_;
  EnterGame(song);
}

}  // namespace lanefall::inline screens
