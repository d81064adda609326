/*
 * Shows the day's songs in numbered slots and starts a round with one of them, directly or by way
 * of a rewarded ad. OnOpen binds the buttons and the signals of the box and the audio manager;
 * those signals and OnActive lead to RefreshDailyBlindBoxUI, which redraws every slot from the
 * managers' current state, so the window keeps no copy of songs or stars. The play button and the
 * ad's reward both end in StartBoxRound, which marks the round, loads the level and closes the
 * window.
 */
#include "screens/shop/blind_box/daily_blind_box_wnd.h"

#include "core/global_func.h"
#include "core/tables/global_data.h"
#include "core/tables/song_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "play/level/level_manager.h"
#include "resources/audio_mgr.h"
#include "resources/sprite_mgr.h"
#include "screens/home/cards/unlock_song.h"
#include "screens/shop/blind_box/box_progress.h"
#include "services/ads/ad_requests.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr float kToastSeconds = 1;
// The reports' word for this window, which has no page of its own among the others.
constexpr const char* kPage = "blindbox";

DailyBlindBoxMgr& Box() { return DailyBlindBoxMgr::Instance(); }

// Null when the catalogue had too few songs to fill the slot.
const SongData* SongIn(int slot) {
  // The list counts from 0: with a single song in it, slot 1 reads ids[0] and slot 2 gives null.
  const std::vector<int>& ids = Box().SongDataList();
  return slot <= std::ssize(ids) ? SongDataManager::Instance().GetItem(ids[slot - 1]) : nullptr;
}

void PlayTapSound() { AudioMgr::Instance().PlaySoundFx(Sound::kTap); }

void ReportPlay(int songId) {
  SdkMgr::SendShuShuEvent(Event_DataType::click_blindmusicplay, {.songId = songId});
  PlayTapSound();
}

}  // namespace

// The pattern arrives as a parameter, so fmt cannot check it at compile time and needs
// fmt::runtime. "MusicStarList{}" with slot 2 finds MusicStarList2; the names must match the
// template letter for letter, odd spellings included.
Node& DailyBlindBoxWnd::Part(std::string_view pattern, int slot) const {
  return Get(fmt::format(fmt::runtime(pattern), slot));
}

void DailyBlindBoxWnd::OnOpen(const WindowArg&) {
  for (int slot = 1; slot <= DailyBlindBoxMgr::kSongs; ++slot) {
    // Each lambda captures the slot by value, so a button keeps its own number after the loop has
    // moved on.
    BindUnlessChanging(Part("PlayGameBtn0{}", slot), [this, slot] { OnPlayBtnClick(slot); });
    BindUnlessChanging(Part("PlayVideoBtn0{}", slot), [this, slot] { OnVideoBtnClick(slot); });
    BindUnlessChanging(Part("PlayTryListenBtn0{}", slot), [this, slot] { OnTryListenBtnClick(slot); });
    BindUnlessChanging(Part("BilndBox0{}_Wave", slot), [this, slot] { OnWaveBtnClick(slot); });
  }
  BindUnlessChanging(Get("RuleBtn"), [this] { Get("RulePannel").SetActive(true); });
  BindUnlessChanging(Get("RewardShowBtn"), [this] { Get("RewardText").SetActive(true); });
  // The closing buttons are bound directly, so they still work while the box is about to change.
  Get<Button>("RuleCloseBtn").onClick.Bind(this, [this] { Get("RulePannel").SetActive(false); });
  Get<Button>("CloseTextBtn").onClick.Bind(this, [this] { Get("RewardText").SetActive(false); });
  Get<Button>("CencelBtn").onClick.Bind(this, &DailyBlindBoxWnd::OnCencelBtnClick);
  SetLocalizedText(Get<Text>("RewardText/About"), "blind_box_prize",
                   ConfigInt(ConfigEntry::kDoubleCoinMinutes));

  Box().OnSongRefresh.Bind(this, &DailyBlindBoxWnd::RefreshDailyBlindBoxUI);
  // OnTryListenBtnClick shows the wave before the song is known to play; after a failure this
  // redraw asks the audio manager again and corrects the slot.
  AudioMgr::Instance().OnTryListenFailed.Bind(this, &DailyBlindBoxWnd::RefreshDailyBlindBoxUI);
  SdkMgr::SendShuShuEvent(Event_DataType::show_blindboxpage);
}

void DailyBlindBoxWnd::OnActive() {
  Window::OnActive();
  RefreshDailyBlindBoxUI();
  banner_.Show();
}

void DailyBlindBoxWnd::BindUnlessChanging(Node& button, std::function<void()> action) {
  button.Require<Button>().onClick.Bind(this, [action = std::move(action)] {
    // Asked at each tap and not at binding, since the box can begin to change while the window is
    // open.
    if (!Box().IsOverRefresh()) return action();
    UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString("blind_box_14"), kToastSeconds);
  });
}

void DailyBlindBoxWnd::RefreshDailyBlindBoxUI() {
  for (int slot = 1; slot <= DailyBlindBoxMgr::kSongs; ++slot) RefreshSlot(slot, Box().IsComplete());
  ShowBoxProgress(Get("Progress"), Box().GetStarCount());
  SetLocalizedText(Get<Text>("Goal"), Box().IsComplete() ? "blind_box_complete" : "blind_box_goal");
}

void DailyBlindBoxWnd::RefreshSlot(int slot, bool boxComplete) {
  const SongData* song = SongIn(slot);
  // A slot without a song is hidden whole, and the lines below may then rely on a song.
  Part("Slot0{}", slot).SetActive(song != nullptr);
  if (!song) return;
  SpriteMgr::Instance().ShowCover(Part("MusicBG0{}", slot).Require<Image>(), song->Cover);
  SetPlainText(Part("SongName0{}", slot).Require<Text>(), song->Name);

  Node& stars = Part("MusicStarList{}", slot);
  stars.SetActive(!boxComplete);
  ShowStarRow(stars, Box().SongStars(song->SongId));

  // Both conditions are needed: a locked song in an unfinished box still gets the play button, and
  // so does an unlocked song in a complete one. Only a locked song in a complete box gets the
  // video button.
  const bool byAd = boxComplete && GlobalFunc::IsSongLocked(*song);
  Part("PlayGameBtn0{}", slot).SetActive(!byAd);
  Part("PlayVideoBtn0{}", slot).SetActive(byAd);
  // The preview is recognised by the song's name, so a redraw in the middle of one keeps the wave
  // on the right slot.
  ShowPreviewing(slot, AudioMgr::Instance().IsTryListenSong(song->Name));
}

void DailyBlindBoxWnd::ShowPreviewing(int slot, bool previewing) {
  Part("PlayTryListenBtn0{}", slot).SetActive(!previewing);
  Part("BilndBox0{}_Wave", slot).SetActive(previewing);
}

void DailyBlindBoxWnd::OnTryListenBtnClick(int slot) {
  // Goes through all slots and not just the tapped one, so that a preview started in slot 1 loses
  // its wave when slot 2 is tapped.
  for (int each = 1; each <= DailyBlindBoxMgr::kSongs; ++each) ShowPreviewing(each, each == slot);
  // Needs a filled slot, as do the play and video handlers: SongIn's result is used without a null
  // check.
  const SongData& song = *SongIn(slot);
  AudioMgr::Instance().PlayTryListenBGM(song, true, 0, song.TryEnd);
  Get("RewardText").SetActive(false);
  PlayTapSound();
}

void DailyBlindBoxWnd::OnWaveBtnClick(int slot) {
  // The song may still be downloading.
  AudioMgr::Instance().StopTryListenBGM();
  AudioMgr::Instance().StopBGMMusic();
  ShowPreviewing(slot, false);
  Get("RewardText").SetActive(false);
  PlayTapSound();
}

void DailyBlindBoxWnd::OnPlayBtnClick(int slot) {
  // The id is copied out first, because StartBoxRound closes the window; the report after it needs
  // nothing but the id.
  const int songId = SongIn(slot)->SongId;
  StartBoxRound(songId);
  ReportPlay(songId);
}

void DailyBlindBoxWnd::OnVideoBtnClick(int slot) {
  // A tap while an ad is on screen makes no second request and sends no second report.
  if (AdsManager::Instance().IsAdOnScreen()) return;
  // The id is fixed at the tap. The box may change before the reward arrives, and the same slot
  // would then name another song.
  const int songId = SongIn(slot)->SongId;
  // The song stays unlocked also when the player has left the window before the reward came.
  const AdGrant unlock = [songId](const AdAnalticData&) { return GlobalFunc::GrantSongByAd(songId); };
  RequestRewardedAd(
      {this, songId, unlock},
      {.type = AdType::UnlockSong, .page = kPage, .situation = AdSituation::DailySong, .reportClick = false});
  // Reported along with the request, whether or not the ad ends in a reward.
  ReportPlay(songId);
}

void DailyBlindBoxWnd::OnAdRewarded(bool latest, int songId) {
  // Decides only whether the round starts; the unlocking is done by the grant built in
  // OnVideoBtnClick, which does not use the window.
  if (WndObject() && AwaitedAt(*WndObject(), latest)) StartBoxRound(songId);
}

void DailyBlindBoxWnd::StartBoxRound(int songId) {
  // Set before the level loads, so that the mark is already in place for whatever the load sets
  // going.
  Box().SetIsPlayDailyBox(true);
  LevelManager::Instance().LoadLevel(songId);
  Close();
}

void DailyBlindBoxWnd::OnCencelBtnClick() {
  Close();
  // Only the cancel button gives this notice; a window closed by StartBoxRound goes without it.
  NotePopupClosed();
  PlayTapSound();
}

}  // namespace lanefall::inline screens
