/*
 * Serves a directory and a few fixed answers over HTTP from a background thread. The constructor
 * registers the routes, binds a port and returns once the listening loop runs or, if no port could
 * be bound, with an error logged and no thread. Requests are handled on the pool's threads,
 * several at once, so the handlers work on values they captured and do not touch the
 * `EmbeddedServer`.
 */
#include "platform/local/embedded_server.h"

#include <utility>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace lanefall::inline platform {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kThreads = 4;
constexpr int kWaitingConnections = 64;
constexpr int kPatienceSeconds = 1;

const char* ContentType(std::string_view name) {
  if (name.ends_with(".html")) return "text/html; charset=utf-8";
  if (name.ends_with(".css")) return "text/css";
  if (name.ends_with(".txt")) return "text/plain; charset=utf-8";
  if (name.ends_with(".mp3")) return "audio/mpeg";
  if (name.ends_with(".jpg")) return "image/jpeg";
  return "application/octet-stream";
}

// Cuts the body down to one range, given as the header has it: -1 where a number is left out.
void ApplyRange(httplib::Range range, httplib::Response& response) {
  const ssize_t size = std::ssize(response.body);
  const bool suffix = range.first < 0;
  // With a body of 1000 bytes, `bytes=-100` arrives as {-1, 100} and gives 900 to 999;
  // `bytes=200-` arrives as {200, -1} and gives 200 to 999. A suffix longer than the body starts
  // at 0.
  const ssize_t first = suffix ? std::max<ssize_t>(0, size - range.second) : range.first;
  const ssize_t last = suffix || range.second < 0 ? size - 1 : std::min(range.second, size - 1);
  // True for a start at or past the end, and for every range of an empty body, where `last` is -1.
  if (first > last) {
    response.status = 416;
    response.set_header("Content-Range", fmt::format("bytes */{}", size));
    response.body.clear();
    return;
  }
  response.status = 206;
  response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", first, last, size));
  response.body = response.body.substr(first, last - first + 1);
}

void ServeFile(const std::filesystem::path& tree, const httplib::Request& request,
               httplib::Response& response) {
  // The library would apply the ranges again, and gets those that run past the end wrong.
  const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
  const std::string name = request.path.substr(1);
  // A refused name is never read and gets the same 404 as a missing file.
  std::optional<std::string> bytes = IsSafeRelativePath(name) ? ReadFile(tree / name) : std::nullopt;
  response.status = bytes ? 200 : 404;
  if (!bytes) return;
  response.body = std::move(*bytes);
  response.set_header("Content-Type", ContentType(name));
  response.set_header("Accept-Ranges", "bytes");
  // A request for several ranges gets the whole file with status 200.
  if (ranges.size() == 1) ApplyRange(ranges.front(), response);
}

void ServeTime(const httplib::Request&, httplib::Response& response) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  response.set_content(fmt::format(R"({{"utc_ms":{}}})", now / std::chrono::milliseconds(1)),
                       "application/json");
}

}  // namespace

class EmbeddedServer::Listener : public httplib::Server {
 public:
  Listener() {
    new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // No connection lingers, so stopping has nothing to wait for.
    set_keep_alive_max_count(1);
    set_keep_alive_timeout(kPatienceSeconds);
    set_tcp_nodelay(true);
    // The library's own options would let two running games share one port.
    set_socket_options([](socket_t) {});
  }

  // The port, or -1.
  int Bind() {
    const int port = bind_to_any_port(kLoopback);
    // The library already listens, with a queue length of its own; a second `listen` on the same
    // socket replaces that length.
    if (port > 0) ::listen(svr_sock_, kWaitingConnections);
    return port;
  }
};

EmbeddedServer::EmbeddedServer(std::filesystem::path tree, std::string country)
    : listener_(std::make_unique<Listener>()) {
  listener_->Get("/country", [country](const httplib::Request&, httplib::Response& response) {
    response.set_content(fmt::format(R"({{"country":"{}"}})", country), "application/json");
  });
  listener_->Get("/time", ServeTime);
  listener_->Get("/store/apps/details", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("/pages/store.html");
  });
  // The library tries routes in the order they were added, so this one, which matches every path,
  // has to come last.
  listener_->Get("/.*", std::bind_front(ServeFile, std::move(tree)));

  const int port = listener_->Bind();
  address_ = fmt::format("http://{}:{}", kLoopback, std::max(port, 0));
  if (port < 0) {
    LogError("The embedded server cannot listen on {}", kLoopback);
    return;
  }
  thread_ = std::thread([this] { listener_->listen_after_bind(); });
  // A stop that came before this would go unheard.
  while (!listener_->is_running()) std::this_thread::yield();
}

EmbeddedServer::~EmbeddedServer() {
  // `listen_after_bind` returns only after the stop, and the thread uses `listener_` until then,
  // so the order is stop, join, destroy. After a failed bind there is no thread to join.
  listener_->stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace lanefall::inline platform
