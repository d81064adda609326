#pragma once

#include "bake/bake.h"

namespace lanefall::bake {

// Copies what the game reads as it is written: templates/, materials/ and shaders/ keep their names in the
// package, and configs/ becomes Configs/. The server gets pages/, and each JSON config at its root as
// <name>.txt.
void CopyPlainFiles(Bake& bake);

}  // namespace lanefall::bake
