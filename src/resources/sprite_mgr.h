#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/render/atlas.h"

namespace lanefall::inline engine {
class Image;
}

namespace lanefall::inline resources {

// The sprites of the built-in atlases, and the covers of songs.
class SpriteMgr : public Singleton<SpriteMgr> {
 public:
  // Null when there is none. That is a problem, but for the atlas of covers, most of which are downloaded.
  SpritePtr GetSprite(std::string_view atlasName, std::string_view spriteName);
  // The same for a sprite that need not exist.
  SpritePtr FindSprite(std::string_view atlasName, std::string_view spriteName);

  // An atlas is looked for once; the answer is kept even when it is null.
  AtlasPtr LoadAtlasCover(std::string_view atlasName);
  bool IsAtlasExit(std::string_view atlasName) const { return atlasDict_.contains(atlasName); }
  void Clear() { atlasDict_.clear(); }

  // Shows a song's cover: the built-in one if there is one, else as `SetCoverImage` does.
  void ShowCover(Image& image, std::string_view name);
  // Gives an image without a sprite the placeholder, and then the downloaded cover when it comes. A list's
  // cell that has gone on to another song by then keeps that song's picture.
  void SetCoverImage(Image& image, std::string_view name);

 private:
  struct AwaitedCover {
    Ref<Image> image;
    std::string name;
  };

  void OnCoverLoaded(const std::string& name, const SpritePtr& cover);

  std::map<std::string, AtlasPtr, std::less<>> atlasDict_;
  std::vector<AwaitedCover> awaited_;
};

}  // namespace lanefall::inline resources
