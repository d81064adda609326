#pragma once

#include <optional>
#include <string>

namespace lanefall::inline platform {

// Measures one round trip to a host without blocking. It times a TCP handshake, which unlike an echo request
// needs no privilege.
class Ping {
 public:
  // An IPv4 address with an optional port, as "192.0.2.1:53". Without one, the port of a name server.
  explicit Ping(const std::string& target);
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  bool IsDone();
  // In milliseconds; -1 when it failed or is not done.
  int Time() const { return time_.value_or(-1); }

 private:
  int socket_ = -1;
  std::optional<int> time_;
};

}  // namespace lanefall::inline platform
