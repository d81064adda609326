#pragma once

#include "bake/bake.h"

namespace lanefall::bake {

// Builds every template, and fails the bake on any unknown component, field, colour, sprite, sound or text
// key.
void CheckTemplates(Bake& bake);

}  // namespace lanefall::bake
