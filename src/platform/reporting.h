#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "platform/journal.h"

// The clients of the services that the game reports to, each reached as Shared<T>(). Their answers come on
// the main thread.
namespace lanefall::inline platform {

using ReportValue = JournalValue;
using ReportFields = JournalFields;

class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  virtual void EnableTracking(bool enabled) = 0;
  virtual void CalibrateTime(const std::string& timeServer) = 0;
  virtual void SetAppId(std::string_view appId) = 0;
  virtual std::string DeviceId() = 0;
  virtual std::string DistinctId() = 0;

  // The service adds these to every event.
  virtual void SetSuperProperties(const ReportFields& properties) = 0;
  virtual void SetUserProperty(std::string_view name, ReportValue value) = 0;
  // The service keeps the first value that it is given.
  virtual void SetUserPropertyOnce(std::string_view name, ReportValue value) = 0;

  virtual void Track(std::string_view event, const ReportFields& properties) = 0;
  // An event that the service counts once for each device.
  virtual void TrackFirst(std::string_view event) = 0;
  // Reports the application's coming to the front and leaving it.
  virtual void EnableAutomaticEvents() = 0;
};

class SecondAnalyticsClient {
 public:
  // Its standard parameters for an amount of money.
  static constexpr auto kValue = "value";
  static constexpr auto kCurrency = "currency";

  virtual ~SecondAnalyticsClient() = default;

  // Looks for what the client needs of the system, and tries to mend what is missing.
  virtual void CheckAndFixDependencies(std::function<void(bool available)> done) = 0;
  // `done` is not called if the request fails.
  virtual void RequestInstanceId(std::function<void(const std::string&)> done) = 0;
  virtual void LogEvent(std::string_view event, const ReportFields& parameters) = 0;
};

class AttributionClient {
 public:
  using Texts = std::map<std::string, std::string>;

  virtual ~AttributionClient() = default;

  virtual void SetAdditionalData(const Texts& data) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(std::string_view event, const Texts& values) = 0;

  // Where this install came from. It comes some time after `Start`, or never.
  Event<const Texts&> onConversionData;
};

class SocialClient {
 public:
  virtual ~SocialClient() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace lanefall::inline platform
