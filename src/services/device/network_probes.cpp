/*
 * Two endless coroutines, each pausing five seconds between rounds, keep one value apiece for
 * other code to read: the name of the connection and the time of a ping. The first coroutine names
 * the connection from general reachability, then lets the phone's active network overrule that
 * name. The second waits for its ping frame by frame and stores -1 while the device is offline.
 */
#include "services/device/network_probes.h"

#include "core/game_log.h"
#include "engine/base/clock.h"
#include "platform/addresses.h"
#include "platform/connectivity.h"
#include "platform/device.h"
#include "platform/ping.h"

namespace lanefall::inline services {
namespace {

constexpr double kPollSeconds = 5;
constexpr double kPingLimitSeconds = 2;

// The views point at string literals, so the detector can keep one without owning any text.
std::string_view NetworkTypeOf(Reachability network) {
  switch (network) {
    case Reachability::None:
      return "无网络";
    case Reachability::Mobile:
      return "移动数据";
    case Reachability::Wifi:
      return "WiFi";
  }
  return "未知";
}

}  // namespace

void EnhancedNetworkDetector::UpdateNetworkType() {
  currentNetworkType_ = NetworkTypeOf(Shared<Device>().Network());
}

void EnhancedNetworkDetector::UpdateAndroidNetworkInfo() {
  try {
    const std::optional<NetworkInfo> active = Shared<Connectivity>().ActiveNetwork();
    // Returning here keeps the name that `UpdateNetworkType` set just before in the same round.
    if (!active || !active->isConnected || active->kind == NetworkKind::Other) return;
    currentNetworkType_ =
        NetworkTypeOf(active->kind == NetworkKind::Mobile ? Reachability::Mobile : Reachability::Wifi);
  } catch (const std::exception& error) {
    GameLog::Warn("获取Android网络信息失败: {}", error.what());
  }
}

Routine EnhancedNetworkDetector::Poll() {
  for (;;) {
    UpdateNetworkType();
    UpdateAndroidNetworkInfo();
    co_await Seconds(kPollSeconds);
  }
}

std::string_view NameOf(NetworkStatus status) {
  // Indexed by the enum's value, so the names must stay in the order of `NetworkStatus`.
  constexpr std::string_view kNames[] = {"Unknown", "Excellent", "Good",       "Fair",
                                         "Poor",    "Bad",       "Unavailable"};
  return kNames[static_cast<int>(status)];
}

NetworkStatus GradeLatency(int milliseconds) {
  // Each upper bound belongs to the next grade: 49 is Excellent, 50 is Good, 500 is Bad.
  if (milliseconds < 0) return NetworkStatus::Unavailable;
  if (milliseconds < 50) return NetworkStatus::Excellent;
  if (milliseconds < 100) return NetworkStatus::Good;
  if (milliseconds < 200) return NetworkStatus::Fair;
  return milliseconds < 500 ? NetworkStatus::Poor : NetworkStatus::Bad;
}

Routine NetworkLatencyChecker::Poll() {
  for (;;) {
    if (Shared<Device>().IsOnline()) {
      Ping ping(Shared<Addresses>().pingTarget);
      const double limit = Shared<Clock>().Time() + kPingLimitSeconds;
      while (!ping.IsDone() && Shared<Clock>().Time() < limit) co_await NextFrame();
      latency_ = ping.Time();
    } else {
      latency_ = -1;
    }
    if (latency_ < 0) {
      GameLog::Warn("Ping失败");
    } else {
      GameLog::Info("网络延迟: {0}ms", latency_);
    }
    co_await Seconds(kPollSeconds);
  }
}

}  // namespace lanefall::inline services
