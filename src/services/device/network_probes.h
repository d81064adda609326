#pragma once

#include <string_view>

#include "core/singleton.h"

// What every analytics event says of the network. Each probe starts with its first use and runs until the
// end.
namespace lanefall::inline services {

// Names the kind of connection, in the reports' own words.
class EnhancedNetworkDetector : public MonoSingleton<EnhancedNetworkDetector> {
 public:
  std::string_view CurrentNetworkType() const { return currentNetworkType_; }
  // From what can be reached.
  void UpdateNetworkType();
  // From the phone's active network, if that is connected and of a kind that has a name.
  void UpdateAndroidNetworkInfo();

 protected:
  void OnStart() override { StartRoutine(Poll()); }

 private:
  Routine Poll();

  std::string_view currentNetworkType_ = "Unknown";
};

enum class NetworkStatus { Unknown, Excellent, Good, Fair, Poor, Bad, Unavailable };
std::string_view NameOf(NetworkStatus status);
// The grade of a round trip; a negative time is one that failed.
NetworkStatus GradeLatency(int milliseconds);

// Measures the round trip to a fixed host.
class NetworkLatencyChecker : public MonoSingleton<NetworkLatencyChecker> {
 public:
  // In milliseconds; -1 when the last probe failed or none has finished.
  int CurrentLatency() const { return latency_; }
  void SetCurrentLatency(int milliseconds) { latency_ = milliseconds; }
  NetworkStatus GetNetworkStatus() const { return GradeLatency(latency_); }

 protected:
  void OnStart() override { StartRoutine(Poll()); }

 private:
  Routine Poll();

  int latency_ = -1;
};

}  // namespace lanefall::inline services
