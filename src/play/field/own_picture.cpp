/*
 * Loads a picture file as a texture and records whether it could be used.
 */
#include "play/field/own_picture.h"

#include <filesystem>

#include "core/game_log.h"
#include "core/records/record_data_mgr.h"

namespace lanefall::GlobalFunc {

TexturePtr GetMediaCallback(const std::string& path) {
  // With an error code, a path that cannot be examined counts as missing instead of throwing.
  if (std::error_code error; !std::filesystem::is_regular_file(path, error)) return nullptr;

  TexturePtr picture;
  try {
    picture = Texture::FromPicture(Picture::Load(path), path);
    picture->mipmaps = true;
  } catch (const PictureError& error) {
    GameLog::Error(error.what());
  }
  // Reached after a decoding error too, then with false.
  RecordDataMgr::Instance().SetDIYTex(path, picture != nullptr);
  return picture;
}

}  // namespace lanefall::GlobalFunc
