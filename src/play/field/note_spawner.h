#pragma once

#include "core/tables/note_data.h"
#include "engine/scene/component.h"

namespace lanefall::inline play {

// A note whose tile would already have fallen further than a tap's length at this time of the field is
// never made, unless it ends the round.
bool IsFarTooLate(const NoteData& note, double fieldTime);

// Makes the tiles of the notes that have come due, and queues those of one frame as a row.
class NoteSpawner : public Component {
 protected:
  // After the tiles that are already there have fallen, so that old and new stand at the same moment of the
  // song.
  void LateUpdate() override;

 private:
  // One pass: the tiles of every note that has come due since the last.
  void CheckCreateNote();
};

}  // namespace lanefall::inline play
