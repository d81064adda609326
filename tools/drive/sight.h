#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

// Finding what is on the screen.
//
// A path is node names joined by '/', starting at any node. Where siblings share a name, "Name[2]" is the
// third of them.
namespace lanefall::drive {

// Every node on the screen, parents first.
std::vector<Node*> ShownNodes();

// The shown nodes at a path, in the tree's order.
std::vector<Node*> FindAllShown(std::string_view path);
// Of several, the first that a tap would reach, or else the first; null when there is none.
Node* FindShown(std::string_view path);
// The same for a node that shows exactly this text.
Node* FindText(std::string_view text);

// The path that names this node and no other.
std::string UniquePath(const Node& node);

// The class names of the visible windows, topmost last.
std::vector<std::string> ShownWindows();

}  // namespace lanefall::drive
