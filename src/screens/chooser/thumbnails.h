#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/toolkit/image.h"

namespace lanefall::inline screens {

// Small copies of picture files. They are made one at a time on a worker, since a photo is slow to decode and
// large while it is.
class Thumbnails : public Object {
 public:
  // The image stays hidden until the thumbnail is there, and for good if the file is no picture. Asking again
  // for the same image replaces what it was waiting for.
  void Show(Image& image, const std::filesystem::path& file);

 private:
  struct Request {
    Ref<Image> image;
    std::filesystem::path file;
  };

  void MakeNext();
  void OnMade(const std::filesystem::path& file, SpritePtr thumbnail);

  std::map<std::filesystem::path, SpritePtr> made_;
  std::vector<Request> waiting_;
  bool isBusy_ = false;
};

}  // namespace lanefall::inline screens
