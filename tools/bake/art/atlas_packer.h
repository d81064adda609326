#pragma once

#include <vector>

#include "bake/art/drawing.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"

namespace lanefall::bake {

struct PackedAtlas {
  Picture page;
  AtlasIndex index;
};

// Draws the sprites onto a page that wastes little room. Filtering picks up nothing foreign at a sprite's
// edge: its outermost pixels are repeated around it, and its clear pixels take the colour of those beside
// them. Throws BakeError when a name stands twice or the page would be too large for a phone.
PackedAtlas PackAtlas(const std::vector<Drawing>& sprites, float pixelsPerUnit);

}  // namespace lanefall::bake
