#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/toolkit/graphic.h"
#include "play/turning/turning_path.h"

namespace lanefall::inline play {

// The line along the middle of a hold, as wide as its node and as high as the tile. The sprite's top and
// bottom borders are its ends, and each stretch between two bends shows the sprite's middle once, upward and
// downward by turns.
class LineUIForChangeImage : public Graphic {
 public:
  void Init(const TurningPath& path);

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { Change(sprite_, sprite); }

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  std::vector<VertexPair> rows_;
  SpritePtr sprite_;
};

}  // namespace lanefall::inline play
