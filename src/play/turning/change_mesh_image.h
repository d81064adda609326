#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/toolkit/graphic.h"
#include "play/turning/turning_path.h"

namespace lanefall::inline play {

// Draws a sprite along a hold's path, from the bottom left corner of its node. The sprite's top and bottom
// borders keep their height, so the strip has the sprite's ends.
//
// Without a sprite, u runs from 0 to 1 across the strip and v along it, for a material's shader.
class ChangeMeshImage : public Graphic {
 public:
  void Init(const TurningPath& path);

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { Change(sprite_, sprite); }

 protected:
  void BuildMesh(Mesh& mesh) override;

  // Where a point of the strip lies in the texture; `across` and `height` are fractions of the strip.
  Vec2 UvAt(float across, float height) const;
  const TurningPath& Path() const { return path_; }

 private:
  // The heights of the sprite's borders, as fractions of the strip.
  float BottomCap() const;
  float TopCap() const;

  TurningPath path_;
  SpritePtr sprite_;
};

}  // namespace lanefall::inline play
