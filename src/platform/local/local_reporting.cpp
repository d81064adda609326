/*
 * Plays the reporting services locally by writing what they are told to the journal. The analytics
 * client sends its reports through Track, so one switch silences them, while the other clients
 * write directly. Callbacks that need no network are put off to the next frame with Later, so they
 * do not run inside the call that asked for them. InstallLocalReporting registers one instance of
 * each client.
 */
#include "platform/local/local_reporting.h"

#include "engine/engine.h"
#include "engine/net/web_request.h"
#include "engine/storage/digest.h"
#include "platform/device.h"
#include "platform/local/later.h"
#include "platform/reporting.h"
#include "platform/settings.h"

namespace lanefall::inline platform {
namespace {

// Each service knows the installation by an identifier of its own.
std::string IdentifierFor(const std::string& purpose) {
  // The purpose is part of the hashed text, so "device" and "distinct" give different identifiers,
  // and each stays the same as long as the advertising id does.
  return ToBase64(Sha1(purpose + Shared<Device>().AdvertisingId()));
}

class LocalAnalytics : public AnalyticsClient, public Object {
 public:
  void EnableTracking(bool enabled) override { enabled_ = enabled; }

  void CalibrateTime(const std::string& timeServer) override {
    // Only whether the server could be reached is journalled; no clock is set from the answer.
    Shared<Web>().Fetch(this, timeServer, [this](const WebRequest& answer) {
      Track("calibrate_time", {{"reached", answer.Succeeded()}});
    });
  }

  // The journal needs no address, and the id is not to be written anywhere.
  void SetAppId(std::string_view) override {}
  std::string DeviceId() override { return IdentifierFor("device"); }
  std::string DistinctId() override { return IdentifierFor("distinct"); }

  // Written once as an event of its own; later events do not carry these properties.
  void SetSuperProperties(const ReportFields& properties) override { Track("super_properties", properties); }
  void SetUserProperty(std::string_view name, ReportValue value) override {
    Track("user_set", {{std::string(name), std::move(value)}});
  }
  void SetUserPropertyOnce(std::string_view name, ReportValue value) override {
    Track("user_set_once", {{std::string(name), std::move(value)}});
  }

  void Track(std::string_view event, const ReportFields& properties) override {
    // While tracking is off, events are dropped, not held back for later.
    if (enabled_) Shared<Journal>().Write("analytics", event, properties);
  }
  void TrackFirst(std::string_view event) override { Track(event, {}); }

  void EnableAutomaticEvents() override {
    // The first start is reported by hand, since the binding below tells only of later pauses and
    // returns.
    Track("app_start", {});
    Engine::Current().onPause.Bind(this,
                                   [this](bool paused) { Track(paused ? "app_end" : "app_start", {}); });
  }

 private:
  bool enabled_ = true;
};

class LocalSecondAnalytics : public SecondAnalyticsClient {
 public:
  void CheckAndFixDependencies(std::function<void(bool)> done) override {
    // Nothing is checked here: the answer is true in every case.
    later_.NextFrame([done = std::move(done)] { done(true); });
  }
  void RequestInstanceId(std::function<void(const std::string&)> done) override {
    later_.NextFrame([done = std::move(done)] { done(IdentifierFor("instance")); });
  }
  void LogEvent(std::string_view event, const ReportFields& parameters) override {
    Shared<Journal>().Write("second_analytics", event, parameters);
  }

 private:
  Later later_;
};

class LocalAttribution : public AttributionClient {
 public:
  void SetAdditionalData(const Texts& data) override { SendEvent("additional_data", data); }

  void Start() override {
    const AttributionSetting answer = Shared<Settings>().attribution;
    // With Silent, this start never raises onConversionData, so whoever listens has to get by
    // without it.
    if (answer == AttributionSetting::Silent) return;
    later_.NextFrame([this, answer] {
      onConversionData(answer == AttributionSetting::Paid
                           ? Texts{{"af_status", "Non-organic"}, {"media_source", "googleadwords_int"}}
                           : Texts{{"af_status", "Organic"}});
    });
  }

  void SendEvent(std::string_view event, const Texts& values) override {
    Shared<Journal>().Write("attribution", event, JournalFields(values.begin(), values.end()));
  }

 private:
  Later later_;
};

class LocalSocial : public SocialClient {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> done) override {
    later_.NextFrame([this, done = std::move(done)] {
      // Set before the callback, so that `done` already finds IsInitialized true.
      initialized_ = true;
      done();
    });
  }
  void ActivateApp() override { Shared<Journal>().Write("social", "activate_app"); }

 private:
  Later later_;
  bool initialized_ = false;
};

}  // namespace

void InstallLocalReporting() {
  Provide<AnalyticsClient>(std::make_unique<LocalAnalytics>());
  Provide<SecondAnalyticsClient>(std::make_unique<LocalSecondAnalytics>());
  Provide<AttributionClient>(std::make_unique<LocalAttribution>());
  Provide<SocialClient>(std::make_unique<LocalSocial>());
}

}  // namespace lanefall::inline platform
