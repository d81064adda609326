#pragma once

#include "bake/bake.h"

namespace lanefall::bake {

// Fails the bake on a table cell that names a sprite, texture, effect, text key or row that is not there, and
// on a song or album without its pictures.
void CheckTableReferences(Bake& bake);

}  // namespace lanefall::bake
