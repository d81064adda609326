/*
 * Finds nodes by walking the tree under the shared `World` root and keeping the shown ones that
 * pass a test. Lookups by path and by text differ only in that test, and where one node is wanted,
 * both choose among the candidates by whether a tap would reach them.
 */
#include "drive/sight.h"

#include <fmt/format.h>

#include "engine/base/registry.h"
#include "engine/scene/world.h"
#include "engine/toolkit/inspect.h"
#include "ui/window/window.h"

namespace lanefall::drive {
namespace {

template <class Test>
void CollectShown(const Node& parent, const Test& test, std::vector<Node*>& found) {
  for (Node* child : parent.Children()) {
    // An inactive node hides its whole branch, while one that is active but not shown is still
    // searched, since its children may be shown.
    if (!child->ActiveSelf()) continue;
    if (test(*child) && IsShown(*child)) found.push_back(child);
    CollectShown(*child, test, found);
  }
}

template <class Test>
std::vector<Node*> ShownWhere(const Test& test) {
  std::vector<Node*> found;
  CollectShown(Shared<World>().Root(), test, found);
  return found;
}

// Counts hidden namesakes too, so an index stays the same when a sibling is hidden. Of the
// siblings Card, Row, Card, the last is "Card[1]" and Row stays "Row". The node needs a parent.
std::string UniqueName(const Node& node) {
  int before = 0, namesakes = 0;
  for (const Node* sibling : node.Parent()->Children()) {
    if (sibling == &node) before = namesakes;
    namesakes += sibling->Name() == node.Name();
  }
  return namesakes == 1 ? node.Name() : fmt::format("{}[{}]", node.Name(), before);
}

// Matches from the last name upwards: for "List/Card", the node must be a Card and its parent a
// List. A name without an index fits every namesake. The root matches nothing, so a path with too
// many names fails there.
bool IsAt(const Node& node, std::string_view path) {
  if (!node.Parent()) return false;
  const std::size_t slash = path.rfind('/');
  const std::string_view name = path.substr(slash + 1);
  if (name != node.Name() && !(name.starts_with(node.Name()) && name == UniqueName(node))) return false;
  return slash == std::string_view::npos || IsAt(*node.Parent(), path.substr(0, slash));
}

// A label passes its taps to the button that it is on.
bool IsWithinReach(const Node* node) {
  // Taken before the climb, because a tap on the label lands at its own center, not at the
  // button's.
  const Vec2 center = VisibleRect(*node)->Center();
  while (node->Parent() && !TakesTaps(*node)) node = node->Parent();
  return TapReaches(*node, center);
}

Node* Best(const std::vector<Node*>& candidates) {
  // A single candidate is returned even if a tap would not reach it.
  if (candidates.size() > 1) {
    if (const auto found = std::ranges::find_if(candidates, IsWithinReach); found != candidates.end())
      return *found;
  }
  return candidates.empty() ? nullptr : candidates.front();
}

}  // namespace

std::vector<Node*> ShownNodes() {
  return ShownWhere([](const Node&) { return true; });
}

std::vector<Node*> FindAllShown(std::string_view path) {
  return ShownWhere([&](const Node& node) { return IsAt(node, path); });
}

Node* FindShown(std::string_view path) { return Best(FindAllShown(path)); }

Node* FindText(std::string_view text) {
  return Best(ShownWhere([&](const Node& node) { return ShownText(node) == text; }));
}

// Leaves out the root's name, as `IsAt` never matches the root. The root itself must not be
// passed.
std::string UniquePath(const Node& node) {
  const bool atTop = !node.Parent()->Parent();
  return atTop ? UniqueName(node) : UniquePath(*node.Parent()) + '/' + UniqueName(node);
}

std::vector<std::string> ShownWindows() {
  std::vector<std::string> names;
  for (const IWindow* window : WindowManager::AllWindows()) {
    if (window->Visible()) names.push_back(TypeName(typeid(*window)));
  }
  return names;
}

}  // namespace lanefall::drive
