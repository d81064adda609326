#pragma once

#include "bake/files.h"
#include "bake/music/catalogue.h"

namespace lanefall::bake {

// The texts of every market's song table, of the albums and of their songs, by table name. Every market has
// every listed song; within a difficulty, its favourite genre comes first.
Files SongTables(const Catalogue& catalogue);

}  // namespace lanefall::bake
