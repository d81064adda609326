#pragma once

#include "engine/scene/component.h"

namespace lanefall::inline play {

// Makes the tiles of the notes that have come due, and queues those of one frame as a row.
class NoteSpawner : public Component {
 protected:
  // After the tiles that are already there have fallen, so that old and new stand at the same moment of the
  // song.
  void LateUpdate() override;
};

}  // namespace lanefall::inline play
