#pragma once

#include "bake/art/drawing.h"
#include "engine/render/picture.h"

namespace lanefall::bake {

// Throws BakeError when the SVG cannot be drawn.
Picture Rasterize(const Drawing& drawing, float pixelsPerUnit);

}  // namespace lanefall::bake
