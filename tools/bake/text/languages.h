#pragma once

#include "bake/bake.h"

namespace lanefall::bake {

// Merges languages/*.tsv into the language file. Each source begins with a line of `Key` and the 17 language
// names, in any order. Every key stands once, with a text in every language, and all its texts have the same
// placeholders.
void BakeLanguages(Bake& bake);

}  // namespace lanefall::bake
