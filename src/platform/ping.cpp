#include "platform/ping.h"

#include <cerrno>
#include <cstdlib>
#include <utility>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace lanefall::inline platform {
namespace {

constexpr int kNameServerPort = 53;
constexpr int kFailed = -1;

}  // namespace

Ping::Ping(const std::string& target)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  const std::size_t colon = target.find(':');
  const int port = colon == std::string::npos ? kNameServerPort : std::atoi(target.c_str() + colon + 1);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  const bool begun =
      inet_pton(AF_INET, target.substr(0, colon).c_str(), &address.sin_addr) == 1 &&
      (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 || errno == EINPROGRESS);
  if (!begun) time_ = kFailed;
}

Ping::~Ping() {
  if (socket_ >= 0) close(socket_);
}

bool Ping::IsDone() {
  if (time_) return true;
  pollfd waiting{.fd = socket_, .events = POLLOUT};
  if (poll(&waiting, 1, 0) <= 0) return false;
  // The system has timed the handshake, so the answer does not depend on when a frame came to look.
  tcp_info info{};
  socklen_t size = sizeof info;
  const bool connected =
      !(waiting.revents & POLLERR) && getsockopt(socket_, IPPROTO_TCP, TCP_INFO, &info, &size) == 0;
  time_ = connected ? static_cast<int>(info.tcpi_rtt / 1000) : kFailed;
  // The host is not left waiting for a request.
  close(std::exchange(socket_, -1));
  return true;
}

}  // namespace lanefall::inline platform
