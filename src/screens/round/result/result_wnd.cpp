/*
 * Runs the screen after a round: it books the result, shows it, and leads on to a replay, the next
 * song or the home window. OnOpen counts, pays and binds; the first OnActive then fills the window
 * through RefreshUI. While an interstitial is up, adiReady holds the celebration back until
 * OnAdiClosedEvent. The ways out go through Leave, which closes the window from the level's unload
 * callback, so code after it must not touch members. What the next song costs is asked of TermsOf
 * anew at each redraw and tap.
 */
#include "screens/round/result/result_wnd.h"

#include "core/global_func.h"
#include "core/records/data_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "economy/coins/round_takings.h"
#include "economy/songs/recommendation.h"
#include "economy/songs/song_access.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tween.h"
#include "play/feedback/click_effect_handler.h"
#include "play/level/level_manager.h"
#include "play/ports.h"
#include "resources/audio_mgr.h"
#include "screens/home/cards/unlock_song.h"
#include "screens/home/decor/limit_time_txt_show.h"
#include "screens/home/window/main_wnd.h"
#include "screens/round/result/result_events.h"
#include "screens/round/result/result_summary.h"
#include "screens/round/result/result_wnd_list.h"
#include "screens/shop/gift/give_try_song.h"
#include "screens/shop/gift/limit_time_free_wnd.h"
#include "services/ads/ad_requests.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_resource_bar.h"
#include "ui/root/ui_root.h"
#include "ui/text/localization_text.h"
#include "ui/window/ui_handler.h"

namespace lanefall::inline screens {
namespace {

// Counted in results, this one included.
constexpr int kFirstInterstitialInJapan = 2;
constexpr int kFirstRotationOfList = 3;
constexpr int kFirstQuietNextButton = 5;
constexpr int kResultsPerMatchOffer = 4;

constexpr float kLongStaySeconds = 20;

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
const SongData& PlayedSong() { return *GameDataMgr::Instance().playSongData; }

// The window is gone before this returns, and its buttons with it, so a second tap has nothing to land on.
void Leave(std::function<void()> next) {
  LevelManager& levels = LevelManager::Instance();
  // Set before the unload is asked for, since the unload may finish within that call. next runs
  // last, when the result is closed, so whatever it opens is not closed along with it; it must not
  // rely on the window either.
  levels.OnLevelUnloadFinish = [next = std::move(next)] {
    WindowManager::Close<ResultWnd>();
    Shared<Screens>().Close(Screen::MatchResult);
    next();
  };
  levels.UnloadLoadedLevel();
}

}  // namespace

void ResultWnd::LeaveForSong(int songId) {
  Leave([songId] { LevelManager::Instance().LoadLevel(songId); });
}

void ResultWnd::OnOpen(const WindowArg&) {
  ClickEffectHandler::SetShowClickEffect(true);
  // Counted first, so that GamePlayStatisticsCount includes this result wherever the window reads
  // it.
  CountResult(PlayedSong());
  // ResultSummary::Show subtracts the takings from the balance, so they have to be in it before
  // the window is filled.
  PayGoldRain();
  summary_ = Get<ResultSummary>("TopA");
  resBar = &AddItem<UIResourceBar>(&Get("TopA"), 1);
  // Results 1 to 4 use NextButton1, the fifth and later ones NextButton.
  nextBtn_ = Get(Records().GamePlayStatisticsCount() < kFirstQuietNextButton ? "NextButton1" : "NextButton");
  nextBtn_->SetActive(true);
  BindControls();
  WatchTheSave();
  // After 20 s only the flag is set; the ad itself waits until the player taps replay or back.
  DelayedCall(this, kLongStaySeconds, [this] { showNativeAd_ = true; });
}

void ResultWnd::BindControls() {
  Get<Button>("BottomA/ReplayButton").onClick.Bind(this, &ResultWnd::OnReplayBtnClick);
  Get<Button>("BottomA/BackButton").onClick.Bind(this, &ResultWnd::OnBackBtnClick);
  nextBtn_->Require<Button>().onClick.Bind(this, &ResultWnd::OnNextBtnClick);
  Get<LimitTimeTxtShow>("FreePeriodClock").onEnded.Bind(this, &ResultWnd::RefreshNextBtnInfo);
  periods_.Add(Get("FreePeriodClock"), &DataManager::IsLimitTimeDuring, [this] { ShowFreePeriodClock(); });
  periods_.Add(Get("DailyBlindBoxCountDownPopWnd"),
               [] { return DailyBlindBoxMgr::Instance().IsDoubleTime(); });
}

void ResultWnd::WatchTheSave() {
  Preferences& save = Shared<Preferences>();
  // The save is shared and can go on reporting after this node is gone, so the handlers hold a Ref
  // and test it.
  const Ref<Node> notice = Get("Unsaved");
  // Room is worth asking for only when the disk is full; otherwise the coins live in this run alone.
  const auto show = [notice, &save] {
    notice->Get<LocalizationText>("Text").SetKey(save.WantsRoom() ? "result_unsaved" : "result_unkept");
    notice->SetActive(true);
  };
  notice->SetActive(false);
  // A failure from before the window opened may send no further event, so the present state is
  // asked for too.
  if (save.Failing()) show();
  save.onWriteFailed.Bind(this, [notice, show](const std::string&) {
    if (notice) show();
  });
  save.onCaughtUp.Bind(this, [notice] {
    if (notice) notice->SetActive(false);
  });
}

// It is activated again whenever a window above it is hidden, and that is no new result.
void ResultWnd::OnActive() {
  Window::OnActive();
  if (!std::exchange(filled_, true)) RefreshUI();
  Get("DailyBlindBoxCountDownPopWnd").SetActive(DailyBlindBoxMgr::Instance().IsDoubleTime());
  periods_.Start(*this);
  banner_.Show();
}

void ResultWnd::OnClose() {
  if (UIResourceBar* shared = UIRoot::Instance().ResourceBar()) shared->Hide();
  banner_.Hide();
  UIHandler::Instance().StopIE();
}

void ResultWnd::GetNextSongData() {
  // The song may be null. RefreshNextBtnInfo then treats it as free, and a tap on Next does
  // nothing.
  nextSongData_ = lastGameIsDailyBox_ ? FirstSong() : NextSongAfter(PlayedSong());
}

void ResultWnd::RefreshUI() {
  DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance();
  // Kept before the manager's flag is cleared below: the choice of the next song and a later
  // replay still need to know.
  lastGameIsDailyBox_ = box.IsPlayDailyBox();
  GetNextSongData();

  // Comes before the rest because adiReady decides below whether to celebrate now and whether to
  // offer the gift.
  ShowInterstitial();
  Records().SetRecordDataInt(RecordKey::kIsPlayFirstGame, 1);
  summary_->Show(*resBar);
  ShowOffers();
  // The free period changes what each song costs.
  if (StartFreePeriod()) ShowOffers();
  box.SetIsPlayDailyBox(false);

  if (!adiReady) summary_->Celebrate();
  ResultWndAction();
}

void ResultWnd::ShowOffers() {
  ++Records().ShowResultCount;
  Get("FreePeriodClock").SetActive(DataManager::IsLimitTimeDuring());
  ShowRecommendations();
  RefreshNextBtnInfo();
  ReportResultShown(PlayedSong());
}

// The Next button's song may be free again with the period, or no longer.
void ResultWnd::ShowFreePeriodClock() {
  Get("FreePeriodClock").SetActive(DataManager::IsLimitTimeDuring());
  RefreshNextBtnInfo();
}

void ResultWnd::ShowInterstitial() {
  if (Records().IsInTargetIp("JP") && Records().GamePlayStatisticsCount() < kFirstInterstitialInJapan) return;
  // Bound before the request, so that the closing of the ad cannot be missed.
  AdsManager::Instance().OnAdiClosed.Bind(this, &ResultWnd::OnAdiClosedEvent);
  adiReady = RequestResultInterstitial();
}

// The gift does not follow on the heels of an ad: it waits for a result without one.
void ResultWnd::OnAdiClosedEvent() {
  // The exchange lets one ad start the celebration once; a closing event without a waiting ad does
  // nothing.
  if (std::exchange(adiReady, false)) summary_->Celebrate();
}

bool ResultWnd::StartFreePeriod() {
  // A round without a star does not start the period.
  if (GameDataMgr::Instance().GameStar() == 0 || !DataManager::CanShowDailyLimitTimeBanner()) return false;
  DataManager::SetIsLimitTimeStart(true);
  CanShowLimitWnd = true;
  GlobalFunc::OpenWnd<LimitTimeFreeWnd>();
  return true;
}

void ResultWnd::ShowRecommendations() {
  RecordDataMgr& records = Records();
  records.nowRecommendIndex = records.GetRecordDataInt(RecordKey::kResultRecommendList);
  const Recommendation next = Recommend(PlayedSong(), records.nowRecommendIndex);
  if (records.GamePlayStatisticsCount() >= kFirstRotationOfList) {
    // Results 1 and 2 leave the stored cursor alone, so the third still begins at the place the
    // first one used; from then on the list moves along.
    records.SetRecordDataInt(RecordKey::kResultRecommendList, next.nextCursor);
  }

  ListEntries entries(next.songs.begin(), next.songs.end());
  // ShowOffers has just raised the count, so it is at least 1 here. Counts 1, 5 and 9 put the
  // match offer at the head of the list.
  if ((records.ShowResultCount - 1) % kResultsPerMatchOffer == 0)
    entries.insert(entries.begin(), MainWndCellType::pk);
  mWndObject->Require<ResultWndList>().InitData(std::move(entries), 0);
}

// The button asks what the next song's card would: its price, an ad, or nothing.
void ResultWnd::RefreshNextBtnInfo() {
  const bool imported = LevelManager::Instance().isDIY;
  // An imported song, or none, counts as free. Exactly one of the four groups is therefore on: ad,
  // free, imported or price. Price also implies that there is a next song, so its number can be
  // read below.
  const SongTerms terms = nextSongData_ && !imported ? TermsOf(*nextSongData_) : SongTerms::Free;
  nextBtn_->Get("Group1").SetActive(terms == SongTerms::Ad);
  nextBtn_->Get("Group2").SetActive(!imported && terms == SongTerms::Free);
  nextBtn_->Get("Group3").SetActive(imported);
  Node& price = nextBtn_->Get("Group4");
  price.SetActive(terms == SongTerms::Price);
  if (terms == SongTerms::Price) price.Get<Text>("Badge/Price").SetNumber(nextSongData_->UnlockNum);
  Get("BottomA/ReplayButton").SetActive(!imported);
}

void ResultWnd::ResultWndAction() {
  if (!adiReady) GiveTrySong::OfferOnce();
}

void ResultWnd::ShowStayAd() {
  // Taking the flag back means that one long stay brings up one ad at most.
  if (std::exchange(showNativeAd_, false)) GlobalFunc::ShowNativeAd("resultstay");
}

void ResultWnd::OnReplayBtnClick() {
  ShowStayAd();
  // RefreshUI cleared this flag; without it the replay would not count as the daily box's song.
  if (lastGameIsDailyBox_) DailyBlindBoxMgr::Instance().SetIsPlayDailyBox(true);
  LeaveForSong(PlayedSong().SongId);
  AudioMgr::Instance().PlaySoundFx(Sound::kReplay);
}

void ResultWnd::OnNextBtnClick() {
  if (!nextSongData_) return;
  if (LevelManager::Instance().isDIY) {
    // An imported song is loaded by its data and not by an id. The data is read from the manager
    // when the unload is done, not from the window.
    Leave([] { LevelManager::Instance().LoadLevel(GameDataMgr::Instance().playSongData); });
    return AudioMgr::Instance().PlaySoundFx(Sound::kReplay);
  }
  // Asked again at the tap, as a free period may have begun or ended since the button was drawn.
  switch (TermsOf(*nextSongData_)) {
    case SongTerms::Ad:
      // The id goes into both the request and the grant, so the reward belongs to the song offered
      // at the tap.
      return RequestRewardedAd({this, nextSongData_->SongId, UnlockNextSong(nextSongData_->SongId)},
                               {.type = AdType::UnlockSong,
                                .page = Event_DataPage::result,
                                .situation = AdSituation::NextSong,
                                .position = UMengHelper::kNextSong,
                                .buttonId = AnalyticDataHelper::ButtonId_NextAd,
                                .reportClick = false});
    case SongTerms::Price:
      return BuyNextSong();
    case SongTerms::Free:
      break;
  }
  LeaveForSong(nextSongData_->SongId);
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

// With too few coins the shortfall window opens for the song, and its ad starts it in place of this result.
void ResultWnd::BuyNextSong() {
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  SdkMgr::SendButtonClick(Event_DataPage::result, AnalyticDataHelper::ButtonId_CoinUnlock,
                          PlayedSong().SongId);
  // When this fails the result stays open and no coin sound is played.
  if (!GlobalFunc::UnlockSong(*nextSongData_, SongDataUnlockType::Coin)) return;
  AudioMgr::Instance().PlayOverlappingFx(Sound::kCoinsSpent);
  LeaveForSong(nextSongData_->SongId);
}

void ResultWnd::OnBackBtnClick() {
  ShowStayAd();
  // Set before Leave, which may open the home window before it returns.
  UIHandler::Instance().resultToMain = true;
  Leave([] { GlobalFunc::OpenWnd<MainWnd>(); });
  AudioMgr::Instance().PlaySoundFx(Sound::kBack);
}

// The next song is the player's also when they have left the result before the reward came.
AdGrant ResultWnd::UnlockNextSong(int songId) {
  // Captures the id alone, so the grant works without the window.
  return [songId](const AdAnalticData&) {
    const Granted granted = GlobalFunc::GrantSongByAd(songId);
    if (granted == Granted::Given) {
      AudioMgr::Instance().StopFxMuisc();
      AudioMgr::Instance().PlayOverlappingFx(Sound::kCoinsReceived);
    }
    return granted;
  };
}

void ResultWnd::OnAdRewarded(bool latest, int songId) {
  // The window object may be gone by now and is tested before it is dereferenced. UnlockNextSong
  // does the unlocking, so only the move to the song is dropped here.
  if (WndObject() && AwaitedAt(*WndObject(), latest)) LeaveForSong(songId);
}

}  // namespace lanefall::inline screens
