#pragma once

#include "bake/bake.h"

namespace lanefall::bake {

// tables/<Name>.tsv (a line of titles, a line of field names, then the rows) becomes the configuration file
// "Tables/<Name>.txt".
void BakeTables(Bake& bake);

}  // namespace lanefall::bake
