#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace lanefall::inline engine {

enum class WebResult {
  Pending,
  Success,
  HttpError,     // the server answered 400 or above
  NetworkError,  // no answer, a broken or short one, a bad certificate, the time limit, a missing file
  Aborted,       // by `Abort`, or by `onData` answering false
};

// One GET of an http, https or file address. It never blocks a frame, and its callbacks come on the main
// thread at the beginning of later frames. Destroying it ends it, so whoever holds it owns it.
class WebRequest : public Object {
 public:
  explicit WebRequest(std::string url);
  ~WebRequest() override;

  // Set these before `Send`.
  void SetHeader(std::string_view name, std::string_view value);
  // Real seconds for the whole request; 0 is no limit.
  double timeLimit = 0;
  // The status and headers of a successful answer are known; the body follows.
  std::function<void()> onHeaders;
  // Takes the body piece by piece in place of `Body`; false ends the request. It is never given the body of
  // an HTTP error.
  std::function<bool(std::string_view)> onData;
  // The request has ended, other than by `Abort`. Any of the three may abort or destroy the request.
  std::function<void()> onDone;

  void Send();
  void Abort();

  const std::string& Url() const { return url_; }
  WebResult Result() const { return result_; }
  bool IsDone() const { return result_ != WebResult::Pending; }
  bool Succeeded() const { return result_ == WebResult::Success; }
  // Empty unless it failed. For an HTTP error, the status line, as "HTTP/1.1 404 Not Found".
  const std::string& Error() const { return error_; }
  // 0 until the server has answered, and for a file.
  int Status() const { return status_; }
  // A header of the answer by its name in any case; empty when there is none.
  std::string ResponseHeader(std::string_view name) const;
  std::optional<std::uint64_t> ContentLength() const;
  std::uint64_t ReceivedBytes() const { return received_; }
  // 0 to 1; 0 while the length is not known.
  float Progress() const;
  const std::string& Body() const { return body_; }
  std::string TakeBody() { return std::move(body_); }

 private:
  friend class Web;
  struct Transfer;

  void TakeHeaderLine(std::string_view line);
  // Hands what has arrived since the last frame to the callbacks.
  void Deliver();
  void DeliverData(const std::string& data);
  void Finish(WebResult result, std::string error);

  std::string url_;
  std::vector<std::string> requestHeaders_;
  std::unique_ptr<Transfer> transfer_;
  WebResult result_ = WebResult::Pending;
  std::string error_;
  int status_ = 0;
  std::string statusLine_;
  std::map<std::string, std::string> responseHeaders_;
  bool announced_ = false;
  std::uint64_t received_ = 0;
  std::string body_;
};

// Drives the requests, reached as Shared<Web>().
class Web : public Object {
 public:
  Web();
  ~Web() override;

  // Fetches a small answer and hands over the finished request, unless `owner` has ended by then.
  void Fetch(const Object* owner, std::string url, std::function<void(const WebRequest&)> done,
             double timeLimit = 30);

  // While set, every new request but those for files fails, as in flight mode.
  bool offline = false;

 private:
  friend class WebRequest;
  struct Fetching {
    Watch owner;
    std::unique_ptr<WebRequest> request;
  };

  void Pump();
  void Receive();

  void* multi_;
  std::vector<WebRequest*> running_;
  std::vector<Fetching> fetching_;
};

}  // namespace lanefall::inline engine
