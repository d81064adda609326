/*
 * Passes a buzz on to the device if the player's setting allows it and enough real time has passed
 * since the last one.
 */
#include "play/feedback/vibration.h"

#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "platform/device.h"

namespace lanefall::inline play {
namespace {

// Empty until the first buzz, which therefore has no gap to wait for.
struct LastVibration {
  std::optional<double> time;
};

}  // namespace

void Vibration::Vibrate(std::int64_t milliseconds) {
  if (!RecordDataMgr::Instance().Vibrate()) return;
  const double now = Shared<Clock>().UnscaledTime();
  std::optional<double>& last = Shared<LastVibration>().time;
  if (last && now - *last <= ConfigValue(ConfigEntry::kVibrationGapSeconds)) return;
  // Refused calls don't move the time. With a gap of 0.1 seconds and a buzz at 0, a call at 0.08
  // is dropped and one at 0.12 buzzes.
  last = now;
  Shared<Device>().Vibrate(milliseconds);
}

}  // namespace lanefall::inline play
