/*
 * A single thread accepts connections and answers them one after another: it reads the headers,
 * looks up the path and sends a response built whole as a string, so most faults are just a matter
 * of what that string says or lacks. Lines that must stay open are kept in a list until the
 * destructor closes them. A trickled body gets a thread of its own, so that it does not hold up
 * other requests. One mutex guards the resources and the stop flag, which the tests' thread also
 * reaches.
 */
#include "support/unruly_server.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lanefall {
namespace {

using Fault = UnrulyServer::Fault;

// Gives an empty string if `before` is missing. If only `after` is missing, the count becomes huge
// and substr cuts it at the end of the text. "Range: bytes=500-" read up to '-' gives "500".
std::string Between(const std::string& text, std::string_view before, char after) {
  const size_t mark = text.find(before);
  if (mark == text.npos) return {};
  const size_t start = mark + before.size();
  return text.substr(start, text.find(after, start) - start);
}

// Reads byte by byte to stop right at the blank line. A client that hangs up early leaves a
// partial request.
std::string ReadRequest(int client) {
  std::string request;
  char letter = 0;
  while (!request.ends_with("\r\n\r\n") && recv(client, &letter, 1, 0) == 1) request += letter;
  return request;
}

std::string Response(std::string_view status, std::string_view body, std::string_view headers = "") {
  return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                     body.size(), headers, body);
}

// Content-Range names the last byte, not the one past it: 5 bytes from 10 are "10-14".
std::string Partial(const std::string& file, size_t first, size_t length) {
  return Response("206 Partial Content", file.substr(first, length),
                  fmt::format("Content-Range: bytes {}-{}/{}\r\n", first, first + length - 1, file.size()));
}

std::string ResponseFor(const std::string& file, Fault fault, size_t first, bool ranged) {
  if (fault == Fault::StallsAtOnce) return {};
  if (fault == Fault::NotFound) return Response("404 Not Found", "no such file");
  if (fault == Fault::BadRequest) return Response("400 Bad Request", "bad request");
  if (fault == Fault::NotAFile) return Response("203 Non-Authoritative Information", "<html>sign in</html>");
  if (fault == Fault::Empty) return Response("200 OK", "");
  if (fault == Fault::IgnoresRange) return Response("200 OK", file);
  if (fault == Fault::NoContentRange) return Response("206 Partial Content", file);
  if (fault == Fault::LongerLength) {
    return fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                       file.size() + 100, file);
  }
  if (fault == Fault::Oversized) {
    return fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n{}{}", file, std::string(1 << 20, '+'));
  }
  // From here on `first` lies inside the file, so the subtraction below cannot wrap and `rest` is
  // at least 1.
  if (fault == Fault::RangeRefused || first >= file.size()) return Response("416 Range Not Satisfiable", "");

  const size_t rest = file.size() - first;
  if (fault == Fault::ShortRange) return Partial(file, first, rest / 2);
  if (fault == Fault::WrongRange) return Partial(file, 0, rest);
  const std::string bytes = fault == Fault::WrongBytes ? std::string(file.size(), 'x') : file;
  // Decided by the header and not by `first`, so "bytes=0-" gets a 206 as well.
  std::string response = ranged ? Partial(bytes, first, rest) : Response("200 OK", bytes);
  // The headers still announce the full length. Half is dropped rounding up, so even a body of one
  // byte is cut: of 5 bytes, 3 go and 2 are sent.
  if (fault == Fault::CutShort || fault == Fault::StallsHalfway)
    response.erase(response.size() - (rest + 1) / 2);
  return response;
}

}  // namespace

UnrulyServer::UnrulyServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port stays 0, which lets the system pick a free one; getsockname then reads it back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* any = reinterpret_cast<sockaddr*>(&address);
  if (bind(socket_, any, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
      getsockname(socket_, any, &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
  // Started last, since the thread uses members that are declared after it.
  thread_ = std::thread(&UnrulyServer::Listen, this);
}

UnrulyServer::~UnrulyServer() {
  {
    // Under the lock, so that a trickler cannot miss the notice between checking the flag and
    // starting to wait.
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  // Wakes the blocked accept with an error, which ends Listen. That thread is joined before the
  // tricklers because it adds to them, and the lines are closed only when nobody writes to them
  // any more.
  shutdown(socket_, SHUT_RDWR);
  thread_.join();
  for (std::thread& trickler : tricklers_) trickler.join();
  for (const int client : stalled_) close(client);
  close(socket_);
}

// Also clears the fault, so SetFault has to come after it. The requests recorded so far stay.
void UnrulyServer::Serve(const std::string& path, std::string bytes) {
  const std::scoped_lock lock(mutex_);
  resources_[path].bytes = std::move(bytes);
  resources_[path].fault = Fault::None;
}

void UnrulyServer::SetFault(const std::string& path, Fault fault) {
  const std::scoped_lock lock(mutex_);
  resources_[path].fault = fault;
}

std::vector<size_t> UnrulyServer::Requests(const std::string& path) {
  const std::scoped_lock lock(mutex_);
  return resources_[path].requests;
}

void UnrulyServer::Listen() {
  for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
    if (Answer(client, ReadRequest(client))) {
      stalled_.push_back(client);
    } else {
      close(client);
    }
  }
}

bool UnrulyServer::Answer(int client, const std::string& request) {
  const std::string range = Between(request, "Range: bytes=", '-');
  const size_t first = range.empty() ? 0 : std::stoul(range);

  const std::scoped_lock lock(mutex_);
  // A path that was never served gets an entry here, whose default fault answers 404.
  Resource& resource = resources_[Between(request, "GET /android/", ' ')];
  // Recorded before anything is sent, so a client that has its answer finds the request in
  // Requests.
  resource.requests.push_back(first);
  const std::string response = ResponseFor(resource.bytes, resource.fault, first, !range.empty());
  if (resource.fault == Fault::Trickles) {
    tricklers_.emplace_back(&UnrulyServer::Trickle, this, client, response);
    return true;
  }
  // Without MSG_NOSIGNAL, a client that has hung up would end the whole test process with SIGPIPE.
  send(client, response.data(), response.size(), MSG_NOSIGNAL);
  return resource.fault == Fault::StallsAtOnce || resource.fault == Fault::StallsHalfway;
}

void UnrulyServer::Trickle(int client, std::string response) {
  const size_t body = response.find("\r\n\r\n") + 4;
  if (send(client, response.data(), body, MSG_NOSIGNAL) < 0) return;
  for (size_t next = body; next < response.size(); ++next) {
    std::unique_lock lock(mutex_);
    // The wait gives up the mutex, so other requests are answered between two bytes. It returns
    // true only when the server stops.
    if (stop_.wait_for(lock, trickle, [this] { return stopping_; })) return;
    if (send(client, &response[next], 1, MSG_NOSIGNAL) < 0) return;
  }
}

}  // namespace lanefall
