#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lanefall {

// A resource server on loopback that misbehaves on request. It speaks HTTP over a bare socket, since a proper
// server refuses to break the protocol in these ways.
class UnrulyServer {
 public:
  enum class Fault {
    None,
    NotFound,
    BadRequest,      // 400, with a body
    RangeRefused,    // 416
    NotAFile,        // 203, with a proxy's page
    CutShort,        // announces all, sends half and hangs up
    ShortRange,      // a complete answer that holds only half of the range
    WrongRange,      // the right number of bytes from another place
    IgnoresRange,    // 200, with the whole file
    WrongBytes,      // of the right length
    Empty,           // 200, with nothing
    StallsAtOnce,    // never answers
    StallsHalfway,   // sends half and keeps the line open
    NoContentRange,  // 206 with the whole file, and no word of which part it is
    Oversized,       // the file and a megabyte of something else, of no announced length
    Trickles,        // the headers, then a byte of the body every `trickle`
    LongerLength,    // 200 with the whole file, announced as longer, then hangs up
  };

  UnrulyServer();
  ~UnrulyServer();

  // Of real time. A test's frames run faster than that, so a byte every 0.1 s comes well within a stall.
  std::chrono::milliseconds trickle{100};

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // Paths are those below "/android/".
  void Serve(const std::string& path, std::string bytes);
  void SetFault(const std::string& path, Fault fault);
  // The first byte that each request for the path has asked for.
  std::vector<size_t> Requests(const std::string& path);

 private:
  struct Resource {
    std::string bytes;
    Fault fault = Fault::NotFound;
    std::vector<size_t> requests;
  };

  void Listen();
  // Answers whether the line stays open.
  bool Answer(int client, const std::string& request);
  void Trickle(int client, std::string response);

  int socket_;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, Resource> resources_;
  std::thread thread_;
  bool stopping_ = false;
  std::condition_variable stop_;
  std::vector<std::thread> tricklers_;
  // The lines that are kept open.
  std::vector<int> stalled_;
};

}  // namespace lanefall
