/*
 * Serves the files of a folder over HTTP from a thread of its own, and spoils some of the answers.
 * Each request's fate is drawn from the seed plus its number, so requests that arrive in the same
 * order, with the same percentage, meet the same faults.
 */
#include "monkey/flaky_server.h"

#include <utility>

#include <httplib.h>

#include "engine/storage/files.h"
#include "monkey/chance.h"

namespace lanefall::monkey {
namespace {

constexpr const char* kBytes = "application/octet-stream";

// Faults are drawn from 1 up to but not including `Count`, so `None` must stay first and `Count`
// last.
enum class Fault { None, NotFound, ServerError, CutShort, Empty, SignInPage, Slow, Count };

void CutShort(std::string bytes, httplib::Response& response) {
  const std::size_t size = bytes.size();
  response.set_content_provider(size, kBytes,
                                [bytes = std::move(bytes)](size_t, size_t, httplib::DataSink& sink) {
                                  // The full length is announced but only half is sent, say 500 of
                                  // 1000 bytes; returning false then breaks off the transfer.
                                  sink.write(bytes.data(), bytes.size() / 2);
                                  return false;
                                });
}

void Answer(std::optional<std::string> bytes, Fault fault, httplib::Response& response) {
  // A file that could not be read gives 404 whatever the fault, so past the next line `bytes`
  // holds a value.
  response.status = !bytes || fault == Fault::NotFound ? 404 : fault == Fault::ServerError ? 500 : 200;
  if (response.status != 200 || fault == Fault::Empty) return;
  if (fault == Fault::CutShort) return CutShort(std::move(*bytes), response);
  if (fault == Fault::SignInPage) return response.set_content("<html>Sign in to go on</html>", "text/html");
  if (fault == Fault::Slow) std::this_thread::sleep_for(std::chrono::milliseconds(400));
  response.set_content(*bytes, kBytes);
}

}  // namespace

FlakyServer::FlakyServer(std::filesystem::path tree, std::uint64_t seed)
    : server_(std::make_unique<httplib::Server>()) {
  server_->Get("/.*", [this, tree, seed](const httplib::Request& request, httplib::Response& response) {
    // One more thing that a server may do: this one always sends the whole file.
    const_cast<httplib::Request&>(request).ranges.clear();
    // Handlers may run at once on several threads, so each has its own generator and only the
    // atomic counter is shared.
    Chance chance(seed + ++requests_);
    // The draw is 0 to 99: a percentage of 0 spoils nothing and 100 spoils everything.
    const bool spoiled = chance.Range(0, 100) < spoiledPercent;
    const Fault fault = spoiled ? Fault{chance.Range(1, static_cast<int>(Fault::Count))} : Fault::None;
    const std::string name = request.path.substr(1);
    Answer(IsSafeRelativePath(name) ? ReadFile(tree / name) : std::nullopt, fault, response);
  });
  server_->set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so the port is known, and a failure thrown here leaves
  // no thread to join.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ < 0) throw std::runtime_error("cannot listen on loopback");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

FlakyServer::~FlakyServer() {
  // Stopping makes the listening call return; without it the join would wait forever.
  server_->stop();
  thread_.join();
}

}  // namespace lanefall::monkey
