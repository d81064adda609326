#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace lanefall::monkey {

// A resource server on loopback that spoils a share of its answers: with an error status, a broken
// connection, an empty or a foreign body, or a wait.
class FlakyServer {
 public:
  FlakyServer(std::filesystem::path tree, std::uint64_t seed);
  ~FlakyServer();

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

  std::atomic<int> spoiledPercent = 0;

 private:
  std::atomic<std::uint64_t> requests_ = 0;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace lanefall::monkey
