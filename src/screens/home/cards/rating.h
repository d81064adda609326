#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline screens {

// Shows a <Rating> with that many of its places won.
inline void ShowRating(Node& rating, int won) {
  rating.SetActive(true);
  for (const Node* place : rating.Children()) place->Get("Won").SetActive(won-- > 0);
}

}  // namespace lanefall::inline screens
