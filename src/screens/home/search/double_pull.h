#pragma once

#include "screens/home/search/categories.h"

// A strip that comes to rest at its end twice within two seconds opens its row's full list.
namespace lanefall::inline screens {

// Notes that a row's strip has come to rest. True when that completes a double pull.
bool NoteStripRest(SongSearchTag tag, bool isAtEnd);
// No strip is waiting for its second pull any more.
void ForgetStripPulls();

}  // namespace lanefall::inline screens
