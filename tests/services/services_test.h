/*
 * Starts the game's services on top of the UI fixture and lets a test play the ad networks and
 * read what was reported. Each engine start initialises the records, gives a derived fixture the
 * chance to swap the ad clients, and only then starts the services. The scripted clients record
 * what the services ask of them and answer when a test calls Fill. Reports are read back from the
 * journal, which outlives a restart.
 */
#pragma once

#include "core/records/record_data_mgr.h"
#include "core/util/strings.h"
#include "engine/storage/files.h"
#include "platform/ad_mediation.h"
#include "platform/journal.h"
#include "platform/native_ad_bridge.h"
#include "resources/ports.h"
#include "services/ads/ad_rewarded.h"
#include "services/ads/ad_units.h"
#include "services/ads/ads_manager.h"
#include "services/ads/native_sdk_manager.h"
#include "services/start_services.h"
#include "support/ui_test.h"

namespace lanefall {

struct Requester : Object, IAdRewarded {
  // The conditional picks the counter itself, not its value, so the increment lands in one of the
  // two fields.
  void OnAdRewarded(bool latest) override { ++(latest ? rewards : lateRewards); }
  int rewards = 0;
  // Of an earlier request than the player's latest.
  int lateRewards = 0;
};

// The services as the start sequence leaves them, on the local clients.
class ServicesTest : public UiTest {
 protected:
  // The order matters: the services start on whatever records, stage and clients are in place by
  // then, so ReplaceClients must come before StartServices. The frames at the end let the work of
  // the start run before the test begins.
  void OnStarted() override {
    UiTest::OnStarted();
    Records().InitRecordData();
    Provide<StageSource>(std::make_unique<SetStage>(stage));
    ReplaceClients();
    StartServices();
    NativeSDKManager::Instance().InitMax();
    Step(1.5);
  }
  // Runs again in each new engine, since Restart calls OnStarted.
  virtual void ReplaceClients() {}

  static RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
  static AdsManager& Ads() { return AdsManager::Instance(); }

  // The journal's "fields" of an event, each as its JSON text.
  static std::vector<std::string> Sent(std::string_view event, std::string_view service = "analytics") {
    // The service and event name must stand side by side in this order in the line. What follows
    // them, up to the line's end, is returned, so tests match parts of it with HasSubstr.
    const std::string head = fmt::format(R"("service":"{}","event":"{}")", service, event);
    std::vector<std::string> sent;
    for (const std::string& line : Strings::Split(JournalText(), '\n')) {
      if (const auto at = line.find(head); at != std::string::npos)
        sent.push_back(line.substr(at + head.size()));
    }
    return sent;
  }
  static std::string JournalText() { return ReadFile(Shared<Journal>().File()).value_or(""); }

  // Moves the clock while the engine is paused, so the game sees one long absence and no frames in
  // between. The time is rounded to milliseconds: 1.5 becomes 1500.
  static void LeaveFor(double seconds) {
    Engine::Current().SetPaused(true);
    Shared<Clock>().SetNow(Shared<Clock>().Now() + std::chrono::milliseconds(std::lround(seconds * 1000)));
    Engine::Current().SetPaused(false);
  }

  GameStage stage = GameStage::WaitPlaying;

 private:
  struct SetStage : StageSource {
    explicit SetStage(const GameStage& stage) : stage(stage) {}
    GameStage Stage() override { return stage; }
    // A reference to the fixture's field, so a test that assigns `stage` changes the answer at
    // once, without providing a new source.
    const GameStage& stage;
  };
};

// Ad clients that do nothing by themselves, so that a test gives their answers in any order.
struct ScriptedMediation : AdMediation {
  void Start(std::string_view) override {}
  std::string CountryCode() const override { return "US"; }
  void SetUserId(std::string_view) override {}
  void SetSegment(int, const std::vector<int>& values) override { segment = values; }
  void Load(AdFormat, std::string_view unit) override { ++loads[std::string(unit)]; }
  bool IsReady(std::string_view unit) const override { return ready.contains(std::string(unit)); }
  void Show(std::string_view unit) override {
    // Throws std::out_of_range for a unit that is not ready. The copy is taken before the entry is
    // erased, and an ad can be shown only once per Fill.
    shown = ready.at(std::string(unit));
    ready.erase(shown.adUnitId);
  }
  void CreateBanner(std::string_view, const BannerOptions&) override {}
  void SetBannerShown(bool show) override { banner = show; }
  void ShowConsentForm(std::function<void()>) override {}
  void ShowDebugger() override {}

  void Fill(AdFormat format, const char* unit, double revenue = 0.01) {
    // The ad is put in `ready` before onLoaded runs, so a handler that asks IsReady at once gets
    // true.
    onLoaded(ready[unit] = {unit, format, "Net", revenue});
  }

  std::map<std::string, AdInfo> ready;
  std::map<std::string, int> loads;
  AdInfo shown;
  std::vector<int> segment;
  bool banner = false;
};

struct ScriptedBridge : NativeAdBridge {
  void initMaxNativeAd() override {}
  void loadNativeAd(std::string_view unit) override { ++loads[std::string(unit)]; }
  void showAd(std::string_view unit, int) override { shown = unit; }

  void Fill(int slot, double price) {
    // The message is price, network and unit joined by asterisks. Slots count from 1, so slot 1
    // takes kNativeUnits[0].
    onMessage(kLoaded, fmt::format("{}*Net*{}", price, kNativeUnits[slot - 1]));
  }

  std::map<std::string, int> loads;
  std::string shown;
};

class ScriptedAdsTest : public ServicesTest {
 protected:
  void ReplaceClients() override {
    client = &static_cast<ScriptedMediation&>(Provide<AdMediation>(std::make_unique<ScriptedMediation>()));
    bridge = &static_cast<ScriptedBridge&>(Provide<NativeAdBridge>(std::make_unique<ScriptedBridge>()));
  }

  // Each start provides new clients and sets these anew, so a copy taken before Restart goes
  // stale.
  ScriptedMediation* client = nullptr;
  ScriptedBridge* bridge = nullptr;
};

}  // namespace lanefall
