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

// Sprites that are looked up by their bare names, whatever atlas they come from.
struct SpriteGroup {
  std::string GroupName;
  std::vector<SpritePtr> Sprites;
};

// Finds sprites by their bare names, and greys images. It is set up by the template "SpriteManager":
//
//   <SpriteManager default="UI/white" grey="Grey" atlases="UI Icon">
//     <group name="Effects" sprites="Fx/dot Fx/star"/>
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

  // Fills `SpritesMap` from the groups again: the first sprite of a name wins, whatever its case. Then
  // `SpriteAtlasList` from `spriteAtlas`.
  void ResetSpriteKey();

  // What a lookup that fails gives.
  SpritePtr DefaultSprite;
  // Draws an image grey when the red of its colour is 0, and as it is when that is 1.
  MaterialPtr DeSaturatMat;
  std::vector<SpriteGroup> spriteValues;
  // The atlases named by the template, null where there is no such atlas.
  std::vector<AtlasPtr> spriteAtlas;
  // Those of them that exist, in the same order: the first ones asked for a sprite.
  std::vector<AtlasPtr> SpriteAtlasList;
  // The grouped sprites by their names in lower case.
  std::map<std::string, SpritePtr> SpritesMap;

 protected:
  void OnCreate() override { ResetSpriteKey(); }

 private:
  SpritePtr Find(std::string_view name) const;
};

}  // namespace lanefall::inline resources
