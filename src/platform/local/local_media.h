#pragma once

#include "platform/music_library.h"
#include "platform/picture_picker.h"

// The user's music and pictures folders. Whatever is picked from them goes through the `FileChooser`.
namespace lanefall::inline platform {

class LocalMusicLibrary : public MusicLibrary {
 public:
  std::vector<std::filesystem::path> Scan() override;
  void ExportSong(const Object* owner, std::function<void(const std::string&)> answer) override;
};

class LocalPicturePicker : public PicturePicker {
 public:
  PermissionState Permission() const override;
  void Pick(const Object* owner, std::function<void(const std::string&)> answer) override;
};

}  // namespace lanefall::inline platform
