#pragma once

#include <deque>

#include "engine/scene/node.h"

namespace lanefall::inline play {

// Makes all that the round of `GameDataMgr` will need at short notice, so that play builds and decodes
// nothing.
void PreloadGameAssets();

// The tiles of the gold rain, with its music; none for a song that has had its three stars.
std::deque<Ref<Node>> PreloadGoldRain();

}  // namespace lanefall::inline play
