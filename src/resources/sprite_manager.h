#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace lanefall::inline engine {
class Image;
}

namespace lanefall::inline resources {

// Finds sprites by their bare names, and greys images. It is set up by the template "SpriteManager":
//
//   <SpriteManager default="UI/white" grey="Grey" atlases="UI Icon"> <group sprites="Fx/dot Fx/star"/>
//   </SpriteManager>
class SpriteManager : public Component {
 public:
  // Built on first use and kept across scenes. Null when the template has no such component.
  static SpriteManager* Instance();

  // From the first atlas that has it, else from the groups in any case, else the default sprite.
  static SpritePtr GetSprite(std::string_view name);
  static SpritePtr GetDefaultSprite();
  static void SetGray(Image& image);

  void Configure(Fields& fields) override;

  // Draws an image grey when the red of its colour is 0, and as it is when that is 1.
  MaterialPtr DeSaturatMat;

 private:
  SpritePtr Find(std::string_view name) const;

  SpritePtr defaultSprite_;
  std::vector<std::string> atlases_;
  std::map<std::string, SpritePtr> spritesByLowerName_;
};

}  // namespace lanefall::inline resources
