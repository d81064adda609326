/*
 * Runs GET requests through one libcurl multi handle without blocking a frame. Send makes a
 * Transfer, which joins the running list; at the Begin phase of a frame, Pump lets the library
 * work, and its callbacks only store headers and bytes. Deliver then passes these on to the game's
 * callbacks: headers first, then data, then the end through Finish. Since those callbacks may
 * destroy their request, code that goes on after one must check a Ref before it touches a member.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/workers.h"
#include "engine/engine.h"
#include "engine/net/url.h"

namespace lanefall::inline engine {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 5;
constexpr long kReceiveBuffer = 256 << 10;
// Each pass takes a transfer one step on; a few a frame let a near server answer at its own speed.
constexpr int kPassesPerFrame = 4;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  // For text that is all space, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
  // result is empty.
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string HeaderKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

template <class Number>
std::optional<Number> LeadingNumber(std::string_view text) {
  // Parsing stops at the first character that cannot belong to the number, so "404 Not Found"
  // gives 404. No leading number, or one too large for the type, gives nullopt.
  Number number{};
  if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
  return number;
}

}  // namespace

// The library's side of a running request. Its callbacks only collect, since the library must not be entered
// from inside them and the game's callbacks may start or end any request.
struct WebRequest::Transfer {
  Transfer(WebRequest& request, Web& web) : request(request), web(web) {
    // Joining the list before the offline test lets a refused request fail as others do: in
    // Deliver, during a later Pump, and not inside Send.
    web.running_.push_back(&request);
    if (web.offline && !request.url_.starts_with("file:")) {
      outcome = CURLE_COULDNT_CONNECT;
      return;
    }
    Configure();
    if (curl_multi_add_handle(web.multi_, easy) != CURLM_OK) outcome = CURLE_FAILED_INIT;
  }

  // Runs from Finish or with the end of the request itself. The easy handle leaves the multi
  // handle before it is cleaned up, and the header list is freed last because the handle refers to
  // it.
  ~Transfer() {
    std::erase(web.running_, &request);
    curl_multi_remove_handle(web.multi_, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  void Configure() {
    for (const std::string& header : request.requestHeaders_) {
      headers = curl_slist_append(headers, header.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit * 1000));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect must not lead from https down to http, nor from the web to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url_.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (IsLoopbackUrl(request.url_)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // Otherwise a proxy's own reply to CONNECT would reach TakeHeaderLine and pass for the
    // server's status.
    curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, an abort would wait for a slow name lookup.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReceiveBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  }

  static std::size_t OnHeader(char* line, std::size_t, std::size_t size, void* self) {
    static_cast<Transfer*>(self)->request.TakeHeaderLine({line, size});
    // Returning any other count would make the library fail the transfer.
    return size;
  }

  static std::size_t OnData(char* data, std::size_t, std::size_t size, void* self) {
    static_cast<Transfer*>(self)->arrived.append(data, size);
    return size;
  }

  WebRequest& request;
  Web& web;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::string arrived;
  // Empty while the transfer is still running.
  std::optional<CURLcode> outcome;
  BusyScope busy;
};

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

WebRequest::~WebRequest() = default;

void WebRequest::SetHeader(std::string_view name, std::string_view value) {
  requestHeaders_.push_back(fmt::format("{}: {}", name, value));
}

void WebRequest::Send() {
  if (!transfer_ && !IsDone()) transfer_ = std::make_unique<Transfer>(*this, Shared<Web>());
}

void WebRequest::Abort() {
  if (IsDone()) return;
  // Cleared first, because Finish calls whatever is still set.
  onDone = nullptr;
  Finish(WebResult::Aborted, "Request aborted");
}

std::string WebRequest::ResponseHeader(std::string_view name) const {
  const auto found = responseHeaders_.find(HeaderKey(name));
  return found == responseHeaders_.end() ? std::string() : found->second;
}

std::optional<std::uint64_t> WebRequest::ContentLength() const {
  return LeadingNumber<std::uint64_t>(ResponseHeader("Content-Length"));
}

float WebRequest::Progress() const {
  if (Succeeded()) return 1;
  const std::uint64_t length = ContentLength().value_or(0);
  // The length is only what the server claims, so the ratio is capped at 1.
  return length == 0 ? 0 : std::min(1.0f, static_cast<float>(received_) / static_cast<float>(length));
}

void WebRequest::TakeHeaderLine(std::string_view line) {
  line = Trimmed(line);
  if (line.starts_with("HTTP/")) {
    // After a redirect, only the last answer counts.
    statusLine_ = line;
    // Reads the number after the first space: "HTTP/1.1 404 Not Found" gives 404. Without a space,
    // npos + 1 is 0, so the whole line is tried and the status becomes 0.
    status_ = LeadingNumber<int>(line.substr(line.find(' ') + 1)).value_or(0);
    responseHeaders_.clear();
  } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
    responseHeaders_[HeaderKey(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
  }
}

// Takes what it needs out of the Transfer before calling anything, since Finish destroys it. An
// error status ends the request at once, even with the body still on its way.
void WebRequest::Deliver() {
  const Ref<WebRequest> self(this);
  const std::optional<CURLcode> outcome = transfer_->outcome;
  const std::string data = std::exchange(transfer_->arrived, {});
  if (status_ >= kFirstErrorStatus) return Finish(WebResult::HttpError, statusLine_);

  // The headers count as complete once body bytes have come or the transfer has succeeded, so an
  // answer with an empty body still gets onHeaders before onDone.
  const bool answered = !data.empty() || outcome == CURLE_OK;
  if (answered && !std::exchange(announced_, true) && onHeaders) Guarded(std::exchange(onHeaders, nullptr));
  if (self && !IsDone() && !data.empty()) DeliverData(data);
  // The outcome matters only after the last bytes are handed over, so a transfer that broke off
  // still delivers what came.
  if (!self || IsDone() || !outcome) return;
  if (outcome == CURLE_OK) return Finish(WebResult::Success, {});
  Finish(WebResult::NetworkError, curl_easy_strerror(*outcome));
}

void WebRequest::DeliverData(const std::string& data) {
  received_ += data.size();
  if (!onData) {
    body_ += data;
    return;
  }
  const Ref<WebRequest> self(this);
  // Held in a local so that the function outlives the request if it destroys it while running.
  auto take = std::move(onData);
  bool wanted = false;
  Guarded([&] { wanted = take(data); });
  if (!self || IsDone()) return;
  onData = std::move(take);
  if (!wanted) Finish(WebResult::Aborted, "The data was refused");
}

// Drops the Transfer first, which takes the request off the running list, then records the result
// so that IsDone holds when onDone runs. The callback comes last, as it may destroy the request.
void WebRequest::Finish(WebResult result, std::string error) {
  transfer_.reset();
  result_ = result;
  error_ = std::move(error);
  if (onDone) Guarded(std::exchange(onDone, nullptr));
}

Web::Web() {
  // The static makes the library's global setup happen once in the process, however many Webs are
  // made.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  Engine::Current().On(FramePhase::Begin).Bind(this, &Web::Pump);
}

// Each Abort ends a Transfer, which removes its request from the list, so the loop finishes. The
// multi handle goes only after its easy handles have left it.
Web::~Web() {
  while (!running_.empty()) running_.back()->Abort();
  curl_multi_cleanup(multi_);
}

void Web::Fetch(const Object* owner, std::string url, std::function<void(const WebRequest&)> done,
                double timeLimit) {
  auto request = std::make_unique<WebRequest>(std::move(url));
  request->timeLimit = timeLimit;
  // The raw pointer is good during the call, because the request itself makes it.
  request->onDone = [watch = Watch(owner), finished = request.get(), done = std::move(done)] {
    if (watch.Alive()) done(*finished);
  };
  request->Send();
  fetching_.push_back({owner, std::move(request)});
}

void Web::Pump() {
  // Finished fetches are dropped by a later Pump; destroying one inside its own onDone would pull
  // the request from under its callback.
  std::erase_if(fetching_, [](const Fetching& one) { return !one.owner.Alive() || one.request->IsDone(); });
  if (running_.empty()) return;
  Receive();
  // Works on a copy, because callbacks may add requests to the list or remove them. A request
  // started meanwhile waits for the next frame.
  for (const Ref<WebRequest>& request : std::vector<Ref<WebRequest>>(running_.begin(), running_.end())) {
    if (request && !request->IsDone()) request->Deliver();
  }
}

void Web::Receive() {
  int count = 0;
  for (int pass = 0; pass < kPassesPerFrame; ++pass) curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    WebRequest::Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Only noted here; Deliver acts on it later in the same Pump.
    transfer->outcome = message->data.result;
  }
}

}  // namespace lanefall::inline engine
