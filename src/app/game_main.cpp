#include "app/game_main.h"

#include "app/attribution.h"
#include "app/device_survey.h"
#include "app/start_checks.h"
#include "app/test_keys.h"
#include "app/wiring.h"
#include "core/game_log.h"
#include "core/language/language_manager.h"
#include "core/launch.h"
#include "core/records/load_country_info.h"
#include "core/records/record_data_mgr.h"
#include "core/round/touch_mgr.h"
#include "core/tables/song_data.h"
#include "core/time/game_clock.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "play/feedback/click_effect_handler.h"
#include "play/feedback/vibration_behaviour.h"
#include "play/level/level_manager.h"
#include "play/ports.h"
#include "play/versus/pk_mgr.h"
#include "resources/resource_manager.h"
#include "resources/version_mgr.h"
#include "screens/round/play_game_wnd.h"
#include "services/ads/more_adi_mgr.h"
#include "services/analytics/sdk_mgr.h"
#include "services/device/game_local_notification.h"
#include "services/start_services.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline app {
namespace {

// One above the display's rate, so that the display sets the pace and not our sleep.
constexpr int kFrameRate = 61;
constexpr float kWarningSeconds = 5;
// How often writes that failed are tried again, while they wait in memory for room on the disk.
constexpr double kStoreRetrySeconds = 5;
constexpr float kUntilQuit = 1e6f;

constexpr std::string_view kNoConfigurationKey = "no_configuration";
// In English where the language file is part of what is missing.
constexpr auto kNoConfiguration =
    "The game's data could not be loaded. Check the connection and start again.";

// From here on nothing of the game's own log prints.
void RegisterSetting() { GameLog::SetDebugLevel(EDebugLevel::Exception); }

void Warn(std::string_view textKey) {
  UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString(textKey), kWarningSeconds);
}

// Room is what the player can give only when the disk is full; a save that could not be read is not written
// in this run whatever room there is.
void WarnUnkept(const Preferences& save) { Warn(save.WantsRoom() ? "save_failed" : "save_unkept"); }

// In the player's language where the language table could be read.
std::string NoConfigurationText() {
  return LanguageManager::GetTextWithoutConfiguration(kNoConfigurationKey).value_or(kNoConfiguration);
}

}  // namespace

void GameMain::OnStart() {
  // Without its package the game has nothing to show, not even the loading window.
  if (const auto missing = MissingFromPackage(Shared<Folders>().package)) {
    LogError("{}", *missing);
    Engine::Current().quitRequested = true;
    return;
  }
  GetNode().KeepAcrossScenes();
  GetNode().AddComponent<LoadCountryInfo>();
  InitUIRoot();
  GetNode().AddComponent<ClickEffectHandler>();
  GetNode().AddComponent<VibrationBehaviour>();
  Shared<Screens>().Open(Screen::Loading);
  Engine::Current().targetFrameRate = kFrameRate;

  VersionMgr::Instance().OnVersionFinish.Bind(this, &GameMain::OnGameInit);
  VersionMgr::Instance().StartVersionCheck();
}

void GameMain::InitUIRoot() {
  UIRoot& root = UIRoot::Create(&GetNode());
  if (!root.CommonComponentExists()) root.CreateCommonComponent();
}

void GameMain::OnGameInit() {
  // A later version check must not start the game again.
  VersionMgr::Instance().OnVersionFinish.Unbind(this);
  TouchMgr::Instance().Init();
  ResourceManager::Instance().LoadAllConfig(Owned(this, &GameMain::OnConfigLoaded));
}

void GameMain::OnConfigLoaded(bool usable) {
  // A table that could not be read is fetched at the next version check, and the server may be there now.
  if (!usable && Shared<Device>().Network() != Reachability::None && !std::exchange(refetched_, true)) {
    VersionMgr::Instance().OnVersionFinish.Bind(this, &GameMain::OnRefetched);
    return VersionMgr::Instance().StartVersionCheck();
  }
  if (!usable) {
    return UIRoot::Instance().ShowToast(NoConfigurationText(), kUntilQuit, 0, ToastType::black, "", 1);
  }
  Launch::Instance().isConfigFinish = true;
  StartRoutine(StartGame());
}

void GameMain::OnRefetched() {
  VersionMgr::Instance().OnVersionFinish.Unbind(this);
  ResourceManager::Instance().LoadAllConfig(Owned(this, &GameMain::OnConfigLoaded));
}

Routine GameMain::StartGame() {
  RecordDataMgr::Instance().InitRecordData();
  WatchTheSave();
  SetPlayCountry();
  SetFestival();
  ListenForAttribution(this);
  StartServices();
  RegisterSetting();
  CalcMemorySize(Shared<Device>().Facts().memoryMb);
  GetNode().AddComponent<GameLocalNotification>().Init();
  co_await WaitForAttribution();
  DailyBlindBoxMgr::Instance().Init();
  co_await WaitForAds();
  EnterGame();
  ConnectImport();
  PKMgr::Instance().Init();
}

// A new player is taken straight into the first song.
void GameMain::EnterGame() {
  const auto songs = SongDataManager::Instance().GetAllItem();
  if (RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kIsGuideFinish) == 0 && !songs.empty()) {
    LevelManager::Instance().OnLevelLoaded = [] { MoreAdiMgr::Instance().ClockInit(); };
    LevelManager::Instance().LoadLevel(songs.front().SongId);
    SdkMgr::SendShuShuEvent(Event_DataType::enter_game_success, {.page = Event_DataPage::prepare});
  } else {
    Shared<Screens>().Hide(Screen::Loading);
    Shared<Screens>().Open(Screen::Home);
    MoreAdiMgr::Instance().ClockInit();
    SdkMgr::SendShuShuEvent(Event_DataType::enter_game_success, {.page = Event_DataPage::main});
  }
}

void GameMain::WatchTheSave() {
  Preferences& save = Shared<Preferences>();
  save.onWriteFailed.Bind(this, [&save] { WarnUnkept(save); });
  if (save.Failing()) WarnUnkept(save);
  // Coins spent or earned and songs or skins unlocked while the disk is full are shown but exist only in
  // memory: each is told at once, not only the first failure of the run.
  const auto warnIfUnkept = [&save] {
    if (save.Failing()) WarnUnkept(save);
  };
  RecordStore& records = RecordDataMgr::Instance();
  records.OnCoinUpdate.Bind(this, warnIfUnkept);
  records.OnSongUnlock.Bind(this, warnIfUnkept);
  records.OnSelectSkinUpdate.Bind(this, warnIfUnkept);
  save.onDamageFound.Bind(this, [] { Warn("save_damaged"); });
  if (save.SetAsideFile()) Warn("save_damaged");
}

void GameMain::Update() {
  GameClock::Instance().Update();
  HandleTestKeys();
  KeepTryingToStore();
}

// Room may come back at any moment, and what the player earned meanwhile is then kept.
void GameMain::KeepTryingToStore() {
  Preferences& save = Shared<Preferences>();
  const double now = Shared<Clock>().UnscaledTime();
  if (!save.Failing()) {
    nextStoreTry_ = now + kStoreRetrySeconds;
  } else if (now >= nextStoreTry_) {
    nextStoreTry_ = now + kStoreRetrySeconds;
    save.StoreAgain();
  }
}

void GameMain::OnApplicationFocus(bool focused) {
  if (focused || Launch::Instance().removePause) return;
  if (PlayGameWnd* round = PlayGameWnd::Find()) round->PauseIfPlaying();
}

}  // namespace lanefall::inline app
