#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace lanefall::monkey {

// Something that would answer a tap now.
struct Target {
  // Its own name and its parent's, without numbers: the cards of a list are of one kind.
  std::string kind;
  std::string path;
  Vec2 point;
  float weight = 1;
};

// A point of the node that a tap would reach, if any.
std::optional<Vec2> PointThatReaches(const Node& node);

// All that a finger could reach, with equal weights.
std::vector<Target> ReachableTargets();

// Whether its name says that it closes, declines or leads back.
bool LeadsOut(const Target& target);

// Whether it is a tile, a revive offer or the pause button.
bool ProlongsTheRound(const Target& target);

// The home window is on top and its tabs can be touched.
bool IsAtHome();

}  // namespace lanefall::monkey
