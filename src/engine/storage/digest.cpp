/*
 * Wraps OpenSSL's SHA-1 and Base64 in strings. Digests are raw bytes, not hex, so they need
 * ToBase64 or the like to be shown as text.
 */
#include "engine/storage/digest.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace lanefall::inline engine {
namespace {

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string Sha1(std::string_view bytes) {
  std::string digest(SHA_DIGEST_LENGTH, '\0');
  SHA1(In(bytes), bytes.size(), Out(digest));
  return digest;
}

Sha1Stream::Sha1Stream() : context_(EVP_MD_CTX_new()) {
  EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(context_), EVP_sha1(), nullptr);
}

Sha1Stream::~Sha1Stream() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context_)); }

void Sha1Stream::Add(std::string_view bytes) {
  EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context_), bytes.data(), bytes.size());
}

std::string Sha1Stream::Finish() {
  std::string digest(SHA_DIGEST_LENGTH, '\0');
  auto* context = static_cast<EVP_MD_CTX*>(context_);
  EVP_DigestFinal_ex(context, Out(digest), nullptr);
  // The final step ends the context, so it has to be set up again before the next Add.
  EVP_DigestInit_ex(context, EVP_sha1(), nullptr);
  return digest;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun: 20 bytes give 22 / 3 * 4 = 28. The library also
  // writes a closing zero, which lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes(text.size() / 4 * 3, '\0');
  const int decoded = EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size()));
  // Refuses the -1 for bad characters, and a shorter count when the library skipped blanks at the
  // ends. A text of 28 characters decodes to 21 bytes, and one '=' cuts it to 20.
  if (decoded != static_cast<int>(bytes.size())) return std::nullopt;
  // The library decodes the padding too.
  bytes.erase(bytes.size() - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
  return bytes;
}

}  // namespace lanefall::inline engine
