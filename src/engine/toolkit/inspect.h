#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

// What a player could tell about a node by looking, for the driver and the tests.
namespace lanefall::inline engine {

// The part of its rectangle that is on the screen and inside its masks, in world space. Nothing for a node
// that is inactive, wholly cut off, or in a group that has faded out. Other nodes may still cover it.
std::optional<Rect> VisibleRect(const Node& node);
inline bool IsShown(const Node& node) { return VisibleRect(node).has_value(); }

// Whether it has a handler of presses that would answer, and no group lets touches through it.
bool TakesTaps(const Node& node);
// Whether a press at this point of the screen would go to this node.
bool TapReaches(const Node& node, Vec2 screenPoint);

// Of an enabled text that is not transparent, without its colour tags.
std::optional<std::string> ShownText(const Node& node);
bool TextOverflows(const Node& node);

}  // namespace lanefall::inline engine
