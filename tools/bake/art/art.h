#pragma once

#include "bake/bake.h"

namespace lanefall::bake {

// Draws all of the art:
// - each folder of art/ becomes the archive of an atlas, from its SVG sources and its lists of icons;
// - each picture of covers/ becomes "Images/<name>.jpg" on the server;
// - each picture of backgrounds/ goes into the archive "gamebg".
void BakeArt(Bake& bake);

}  // namespace lanefall::bake
