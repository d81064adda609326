#pragma once

#include "bake/bake.h"

namespace lanefall::bake {

// Each song of songs/catalogue.tsv becomes its audio, its chart and its rows in the song tables; each score
// of sounds/ becomes a sound effect of its name.
void BakeMusic(Bake& bake);

}  // namespace lanefall::bake
