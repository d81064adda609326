#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lanefall::inline engine {

// The 20 bytes of the SHA-1 digest.
std::string Sha1(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
// Nothing when the text is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace lanefall::inline engine
