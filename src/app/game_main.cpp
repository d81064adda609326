#include "app/game_main.h"

#include "app/device_survey.h"
#include "core/game_log.h"
#include "core/language/language_manager.h"
#include "core/launch.h"
#include "core/records/load_country_info.h"
#include "core/records/record_data_mgr.h"
#include "core/round/touch_mgr.h"
#include "core/time/game_clock.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "platform/device.h"
#include "resources/resource_manager.h"
#include "resources/version_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline app {
namespace {

// One above the display's rate, so that the display sets the pace and not our sleep.
constexpr int kFrameRate = 61;
constexpr float kWarningSeconds = 5;
constexpr float kUntilQuit = 1e6f;

// In English, since the language file is part of what is missing.
constexpr auto kNoConfiguration =
    "The game's data could not be loaded. Check the connection and start again.";

void Warn(std::string_view textKey) {
  UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString(textKey), kWarningSeconds);
}

}  // namespace

void GameMain::OnStart() {
  GetNode().KeepAcrossScenes();
  GetNode().AddComponent<LoadCountryInfo>();
  UIRoot& root = UIRoot::Create(&GetNode());
  if (!root.CommonComponentExists()) root.CreateCommonComponent();
  Engine::Current().targetFrameRate = kFrameRate;

  VersionMgr::Instance().OnVersionFinish.Bind(this, &GameMain::OnGameInit);
  VersionMgr::Instance().StartVersionCheck();
}

void GameMain::OnGameInit() {
  // A later version check must not start the game again.
  VersionMgr::Instance().OnVersionFinish.Unbind(this);
  TouchMgr::Instance().Init();
  ResourceManager::Instance().LoadAllConfig(Owned(this, &GameMain::OnConfigLoaded));
}

void GameMain::OnConfigLoaded(bool usable) {
  if (!usable) return UIRoot::Instance().ShowToast(kNoConfiguration, kUntilQuit, 0, ToastType::black, "", 1);
  Launch::Instance().isConfigFinish = true;
  StartRoutine(StartGame());
}

Routine GameMain::StartGame() {
  RecordDataMgr::Instance().InitRecordData();
  WatchTheSave();
  SetPlayCountry();
  SetFestival();
  GameLog::SetDebugLevel(EDebugLevel::Exception);
  CalcMemorySize(Shared<Device>().Facts().memoryMb);
  DailyBlindBoxMgr::Instance().Init();
  co_return;
}

void GameMain::WatchTheSave() {
  Preferences& save = Shared<Preferences>();
  save.onWriteFailed.Bind(this, [] { Warn("save_failed"); });
  if (save.Failing()) Warn("save_failed");
  if (save.SetAsideFile()) Warn("save_damaged");
}

void GameMain::Update() { GameClock::Instance().Update(); }

}  // namespace lanefall::inline app
