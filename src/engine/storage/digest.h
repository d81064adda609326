#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lanefall::inline engine {

// The 20 bytes of the SHA-1 digest.
std::string Sha1(std::string_view bytes);

// The same digest over bytes that come piece by piece, so that a large file need not be held in memory.
class Sha1Stream {
 public:
  Sha1Stream();
  ~Sha1Stream();
  Sha1Stream(const Sha1Stream&) = delete;
  Sha1Stream& operator=(const Sha1Stream&) = delete;

  void Add(std::string_view bytes);
  // The digest of all that was added. The stream starts again empty.
  std::string Finish();

 private:
  void* context_;
};

std::string ToBase64(std::string_view bytes);
// Nothing when the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace lanefall::inline engine
