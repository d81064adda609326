/*
 * Makes small sprites of picture files and keeps them by path. `Show` answers from the store or
 * queues a request; `MakeNext` starts one job, and `OnMade` serves the waiting images and starts
 * the next.
 */
#include "screens/chooser/thumbnails.h"

#include <algorithm>

#include "engine/base/registry.h"
#include "engine/base/workers.h"
#include "engine/render/picture.h"

namespace lanefall::inline screens {

namespace {

constexpr int kLongestSide = 384;
constexpr std::size_t kMostKept = 90;

SpritePtr MakeThumbnail(const std::filesystem::path& file) {
  try {
    const Picture picture = Picture::Load(file);
    // Counting 384 among the sides keeps small pictures at their size. 4000 by 3000 becomes 384 by
    // 288, and a side that would shrink to 0 stays 1.
    const int longest = std::max({picture.Width(), picture.Height(), kLongestSide});
    const auto fitted = [&](int side) { return std::max(side * kLongestSide / longest, 1); };
    return Sprite::Whole(
        Texture::FromPicture(picture.Resized(fitted(picture.Width()), fitted(picture.Height()))));
  } catch (const PictureError&) {
    return nullptr;
  }
}

void Put(Image& image, const SpritePtr& thumbnail) {
  image.SetSprite(thumbnail);
  image.SetActive(thumbnail != nullptr);
}

}  // namespace

void Thumbnails::Show(Image& image, const std::filesystem::path& file) {
  // A list reuses its images, and an older request would later put the wrong picture here.
  std::erase_if(waiting_, [&](const Request& request) { return request.image.Get() == &image; });
  if (const auto found = made_.find(file); found != made_.end()) return Put(image, found->second);

  Put(image, nullptr);
  waiting_.push_back({&image, file});
  MakeNext();
}

void Thumbnails::MakeNext() {
  if (isBusy_ || waiting_.empty()) return;
  isBusy_ = true;
  const std::filesystem::path file = waiting_.front().file;
  const auto result = std::make_shared<SpritePtr>();
  Shared<Workers>().Run(
      this, [file, result](std::stop_token) { *result = MakeThumbnail(file); },
      [this, file, result] { OnMade(file, *result); });
}

void Thumbnails::OnMade(const std::filesystem::path& file, SpritePtr thumbnail) {
  // Several images may wait for one file, and some may be gone by now.
  for (const Request& request : waiting_) {
    if (request.image && request.file == file) Put(*request.image, thumbnail);
  }
  std::erase_if(waiting_, [&](const Request& request) { return request.file == file; });
  if (made_.size() >= kMostKept) made_.clear();
  // A null is stored too, so a file that failed is not decoded again while it is kept.
  made_[file] = std::move(thumbnail);
  // Must come before `MakeNext`, which returns at once while the flag is set.
  isBusy_ = false;
  MakeNext();
}

}  // namespace lanefall::inline screens
