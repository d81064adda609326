/*
 * Leads the round window through preparation, shop, play and pause, or through a match instead of
 * the preparation. `OnOpen` wires the buttons and the start event, the first `OnActive` picks the
 * opening view, and `OnGameStart` moves on to play. The pause and the extra-lives offer have no
 * flags here: whether their nodes are active is their state. The way back ends the round through
 * `CloseRound` before another screen opens.
 */
#include "screens/round/play_game_wnd.h"

#include "core/records/data_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/skin_data.h"
#include "core/tables/song_data.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "economy/props/props_mgr.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "engine/tween/animator.h"
#include "play/feedback/click_effect_handler.h"
#include "play/level/level_manager.h"
#include "play/ports.h"
#include "play/round/game_logic.h"
#include "play/versus/pk_mgr.h"
#include "resources/audio_mgr.h"
#include "screens/round/hud/round_progress.h"
#include "screens/round/prepare/guide_wnd.h"
#include "services/ads/ad_requests.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

constexpr int kLivesForAd = 2;
constexpr double kSecondsInDay = 24 * 60 * 60;

// Needs `playSongData` to be set, so a song has to be chosen before the window opens.
int SongId() { return GameDataMgr::Instance().playSongData->SongId; }
bool InMatch() { return PKMgr::Instance().isPking; }

// Adds one to a count for the day and one to the count kept by `DataManager`. `OnOpen` calls it
// before the mode is looked at, so matches are counted too.
void CountVisit() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  records.SetRecordDataForDayInt(RecordKey::kDailyEnterPrepareWndCount,
                                 records.GetRecordDataForDayInt(RecordKey::kDailyEnterPrepareWndCount) + 1);
  DataManager::SetEnterPrepareCount(DataManager::EnterPrepareCount() + 1);
}

bool IsFirstDay() {
  const auto age = RecordDataMgr::Instance().SecondsSinceFirstLaunch();
  // A day here is 24 hours from the first launch, not a calendar date: at 86399 seconds it is
  // still the first day, at 86400 no longer. An unknown age counts as the first day, and is tested
  // before it is read.
  return SdkMgr::IsFirst() || !age || *age < kSecondsInDay;
}

void UnloadLevelThen(std::function<void()> next) {
  // The follow-up is set before the unloading starts, so that it is in place however soon that
  // finishes.
  LevelManager::Instance().OnLevelUnloadFinish = std::move(next);
  LevelManager::Instance().UnloadLoadedLevel();
}

void GoHome() {
  UnloadLevelThen([] { Shared<Screens>().Open(Screen::Home); });
}

}  // namespace

PlayGameWnd::PlayGameWnd() { mWindowStyle = WindowStyle::HideResources; }

void PlayGameWnd::OnOpen(const WindowArg&) {
  CountVisit();
  Get<Button>("PrepareRoot/BtnBack").onClick.Bind(this, &PlayGameWnd::OnBackBtnClick);
  Get<Button>("PrepareRoot/UploadBtn").onClick.Bind(this, &PlayGameWnd::OnUploadBtnClick);
  Get<Button>("NotPropsChannel/HPBtn").onClick.Bind(this, &PlayGameWnd::OnHpBtnClick);
  Get<Button>("GameRoot/BtnPause").onClick.Bind(this, &PlayGameWnd::OnPauseBtnClick);
  GameLogic::Instance().OnGameStart.Bind(this, &PlayGameWnd::OnGameStart);
  if (DataManager::CanShowDailyLimitTimeBanner()) ShowFreePeriodBanner();
  // `IsDoubleGold` gives a number, and anything above zero counts as on.
  periods_.Add(Get("PrepareRoot/DoubleGoldWnd"), [] { return GameDataMgr::Instance().IsDoubleGold() > 0; });
}

void PlayGameWnd::OnActive() {
  Window::OnActive();
  periods_.Start(*this);
  // `std::exchange` gives back the old value, so the rest runs on the first activation alone,
  // while the periods above are started on each one.
  if (std::exchange(isInit_, true)) return;
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kLastGameMusic, SongId());
  if (InMatch()) {
    ShowMatch();
  } else {
    ShowPreparation();
  }
  // Comes after both branches, so a guide can be due before a match as well.
  GuideWnd::OpenIfDue();
}

void PlayGameWnd::ShowFreePeriodBanner() {
  Animator& banner = Get<Animator>("LimitTimeFreeBanner");
  banner.SetActive(true);
  banner.SetTrigger("Down");
  SetLocalizedText(Get<Text>("LimitTimeFreeBanner/Text"), "round_free_period",
                   DataManager::LimitTimeMinutes());
}

void PlayGameWnd::ShowPreparation() {
  ShowPage("ParePage");
  PrepareRoot().SetActive(true);
  SdkMgr::SendShuShuEvent(Event_DataType::page_show, {.page = Event_DataPage::prepare, .songId = SongId()});
}

void PlayGameWnd::ShowMatch() {
  SdkMgr::SendShuShuEvent(Event_DataType::show_pkingame,
                          {.pkLevel = PKMgr::Instance().player.pkLevel, .pkSum = true, .winRate = true});
  ShowSlider(false);
  // In endless mode `RoundProgress` returns before it counts stars, so it awards none in a match.
  GameLogic::Instance().SetGameMode(GameMode::endless);
  Get("PKGroup").SetActive(true);
}

void PlayGameWnd::ShowPlay() {
  ShowPage("PlayGamePage");
  const PropsMgr& props = PropsMgr::Instance();
  const auto inUse = [&](PropType type) {
    // Where the channel has no props the effect is not asked for, and both marks below stay off.
    return PropsMgr::ChannelHasProps() && props.GetPropEffect(type) > 0;
  };
  Get("1098").SetActive(inUse(PropType::SpeedUp));
  Get("GameRoot/DoubleGoldWnd").SetActive(inUse(PropType::Gold));
  Get("Handle Slide Area/1013").SetActive(true);
  Get("GameRoot").SetActive(true);
  PrepareRoot().SetActive(false);
  ClickEffectHandler::SetShowClickEffect(false);
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kIsGuideFinish, 1);
}

void PlayGameWnd::OnGameStart() {
  Get<Animator>("LimitTimeFreeBanner").SetTrigger("Up");
  GameLogic::Instance().OnGamePlay();
  ShowPlay();

  // There may be no skin, in which case the event carries 0 as its id.
  const SkinData* skin = GameDataMgr::Instance().skinData;
  SdkMgr::SendShuShuEvent(Event_DataType::game_play, {.songId = SongId(),
                                                      .skinId = skin ? skin->SkinId : 0,
                                                      .gameMode = !InMatch(),
                                                      .tool = PropsMgr::Instance().GetUsingPropId()});
  if (InMatch()) return;
  SdkMgr::SendShuShuEvent(Event_DataType::page_show, {.page = Event_DataPage::ingame, .songId = SongId()});
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

void PlayGameWnd::ShowSlider(bool show) { Get("Slider").SetActive(show); }

// `RoundProgress` stands on the window's root, not on the bar, hence the lookup on `mWndObject`.
void PlayGameWnd::ShowSpeedUpAction() { mWndObject->Require<RoundProgress>().RunAhead(); }

// Before play

// Once a round: a late reward of an ad closed before its reward came, when another ad has taken the offer
// since, gives nothing more, and so does one that comes after the round's window has gone, since the lives
// are the round's.
void PlayGameWnd::OnHpBtnClick() {
  // The button itself records whether the offer is open. It is held as a `Ref`, which tests false
  // once the node is gone, so that test has to come before `ActiveSelf`.
  const AdGrant lives = [offer = Ref<Node>(Get("NotPropsChannel/HPBtn"))](const AdAnalticData&) {
    if (!offer || !offer->ActiveSelf()) return Granted::Nothing;
    GameDataMgr& round = GameDataMgr::Instance();
    // One life becomes three. Switching the button off afterwards closes the offer, and a later
    // reward finds it inactive.
    round.SetHp(round.Hp() + kLivesForAd);
    offer->SetActive(false);
    return Granted::Given;
  };
  RequestRewardedAd({this, lives},
                    {AdType::AdHp, Event_DataPage::prepare, AdSituation::ExtraLife, UMengHelper::kExtraLife});
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

void PlayGameWnd::OnAdRewarded(bool) {}

void PlayGameWnd::OnUploadBtnClick() {
  // It would cover the shop's title.
  Get<Animator>("LimitTimeFreeBanner").SetTrigger("Up");
  PrepareRoot().SetActive(false);
  Get("ShopRoot").SetActive(true);
  SdkMgr::SendButtonClick(Event_DataPage::prepare, AnalyticDataHelper::ButtonId_ClickPrepareShop);
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

// Swaps the two roots back, but does not bring the banner down again after `OnUploadBtnClick` sent
// it up.
void PlayGameWnd::BackToPlayWnd() {
  Get("ShopRoot").SetActive(false);
  PrepareRoot().SetActive(true);
}

// After the first day, the way back leads past the result window's suggestions.
void PlayGameWnd::OnBackBtnClick() {
  // The props in use are cleared and the round is abandoned before either screen is asked for.
  CloseRound();
  DailyBlindBoxMgr::Instance().SetIsPlayDailyBox(false);
  AudioMgr::Instance().PlaySoundFx(Sound::kBack);
  // `GoHome` waits for the level to be unloaded before it opens the home screen; the result screen
  // is opened at once.
  if (IsFirstDay()) return GoHome();
  Shared<Screens>().Open(Screen::Result);
}

void PlayGameWnd::CloseRound() {
  PropsMgr::Instance().ClearUseProp();
  GameLogic::Instance().Abandon();
}

// The pause

void PlayGameWnd::PauseIfPlaying() {
  const GameStage stage = GameLogic::Instance().Stage();
  // The gold rain counts as play. The `IsPaused` test matters in a match, where the stage is back
  // to playing while the page is still up; without it the round would be paused a second time.
  if ((stage == GameStage::GamePlaying || stage == GameStage::GoldDown) && !IsPaused()) OnPauseBtnClick();
}

void PlayGameWnd::OnPauseBtnClick() {
  ShowPage("PausePage");
  // Enabling this branch lets `PausePage` stop time and sound; nothing in this method does so
  // itself.
  Get("PauseRoot").SetActive(true);
  Get("GameRoot").SetActive(false);
}

void PlayGameWnd::OnPauseBack() {
  // In a match just the life is taken, 3 becoming 2, and the views are not switched here.
  if (InMatch()) return GameDataMgr::Instance().SetHp(GameDataMgr::Instance().Hp() - 1);
  Get("PauseRoot").SetActive(false);
  Get("GameRoot").SetActive(true);
}

}  // namespace lanefall::inline screens
