#pragma once

#include <span>

#include "engine/base/ref.h"

namespace lanefall::inline play {

class PathItem;

// The head of `GameDataMgr::ItemQueue`: the only tiles that can be hit, missed or revived.
namespace FrontRow {

// Empty when the queue is.
std::span<const Ref<PathItem>> Tiles();
bool Has(const PathItem& tile);

// Lets the next row come to the front.
void Drop();
// The same, if none of its tiles is still untouched.
void DropIfTouched();

}  // namespace FrontRow

// Takes a tile that goes back to the pool out of its row, where it would pass for its next note.
void LeaveQueue(const PathItem& tile);

}  // namespace lanefall::inline play
