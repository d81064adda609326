#pragma once

#include <optional>

namespace lanefall::inline platform {

enum class NetworkKind { Mobile, Wifi, Other };

struct NetworkInfo {
  bool isConnected = false;
  NetworkKind kind = NetworkKind::Other;
};

// The phone's own manager of networks, reached as Shared<Connectivity>().
class Connectivity {
 public:
  virtual ~Connectivity() = default;

  // Nothing when no network is in use. Throws if the system will not say.
  virtual std::optional<NetworkInfo> ActiveNetwork() const = 0;
};

}  // namespace lanefall::inline platform
