#pragma once

#include "bake/bake.h"

namespace lanefall::bake {

// Copies what the game reads as it is written: templates/, materials/ and shaders/ keep their names in the
// package, and configs/ becomes Configs/, on the server too.
void CopyPlainFiles(Bake& bake);

}  // namespace lanefall::bake
