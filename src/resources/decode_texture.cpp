/*
 * Decodes picture bytes into a named texture, turning a PictureError into a log line and null;
 * other exceptions reach the caller.
 */
#include "resources/decode_texture.h"

#include "engine/base/log.h"

namespace lanefall::inline resources {

TexturePtr DecodeTexture(std::string_view bytes, std::string_view name) {
  try {
    return Texture::FromPicture(Picture::Decode(bytes, name), std::string(name));
  } catch (const PictureError& error) {
    LogError("{}", error.what());
    return nullptr;
  }
}

}  // namespace lanefall::inline resources
