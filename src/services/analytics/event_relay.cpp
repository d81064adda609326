/*
 * Converts events for the second analytics service and passes them on while `FirebaseSDK` reports
 * that it is ready. `FireEvent` adds the first-launch mark to its own copy of the data and leaves
 * the rest to `LogEvent`.
 */
#include "services/analytics/event_relay.h"

#include "core/game_log.h"
#include "core/launch.h"
#include "platform/reporting.h"
#include "services/analytics/second_analytics.h"

namespace lanefall::inline services {
namespace {

ReportValue ToParameter(const EventValue& value) {
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  return ToText(value);
}

}  // namespace

void UMengHelper::FireEvent(std::string_view name, EventData data) {
  // An `int` is sent as text, so the mark arrives as "1" or "0".
  LogEvent(name, data.Set("u", Launch::Instance().isFirst ? 1 : 0));
}

void UMengHelper::LogEvent(std::string_view name, const EventData& param) {
  // Indexed by the status, so the order must match `FirebaseStatus`.
  constexpr std::string_view kStatusNames[] = {"INIT", "READY", "FAILED"};
  const auto status = FirebaseSDK::Instance().Status();
  GameLog::Debug("{} for the second analytics service, which is {}", name,
                 kStatusNames[static_cast<int>(status)]);
  if (status != FirebaseSDK::FirebaseStatus::READY) return;

  ReportFields parameters;
  for (const auto& [key, value] : param) parameters.emplace_back(key, ToParameter(value));
  Shared<SecondAnalyticsClient>().LogEvent(name, parameters);
}

}  // namespace lanefall::inline services
