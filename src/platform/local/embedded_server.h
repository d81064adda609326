#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace lanefall::inline platform {

// The game's own web server, on a free port of the loopback interface for as long as this object lives.
// It serves the files under `tree`, with Range, as any static host would, and answers /country and /time.
class EmbeddedServer {
 public:
  EmbeddedServer(std::filesystem::path tree, std::string country);
  ~EmbeddedServer();

  // As "http://127.0.0.1:40123".
  const std::string& Address() const { return address_; }

 private:
  class Listener;

  std::unique_ptr<Listener> listener_;
  std::string address_;
  std::thread thread_;
};

}  // namespace lanefall::inline platform
