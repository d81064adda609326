/*
 * Builds and inspects addresses: paths are percent-encoded byte by byte into file addresses, and
 * the host that libcurl's parser finds decides whether an address points at this machine.
 */
#include "engine/net/url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

namespace lanefall::inline engine {
namespace {

bool IsPlain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("/-._~").find(c) != std::string_view::npos;
}

std::string HostOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  char* part = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
    return {};
  }
  std::string host = part;
  curl_free(part);
  return host;
}

}  // namespace

std::string EscapeUrlPath(std::string_view path) {
  std::string escaped;
  for (const char c : path) {
    // Where char is signed, the cast keeps bytes above 127 from being formatted as negative
    // numbers: é, two bytes in UTF-8, becomes %C3%A9.
    escaped += IsPlain(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

std::string FileUrl(const std::filesystem::path& file) {
  std::error_code ignored;
  return "file://" + EscapeUrlPath(std::filesystem::absolute(file, ignored).string());
}

bool IsLoopbackUrl(const std::string& url) {
  const std::string host = HostOf(url);
  in_addr address{};
  // The whole 127 network counts, not just its first host: only the top byte is compared, in host
  // byte order.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

}  // namespace lanefall::inline engine
