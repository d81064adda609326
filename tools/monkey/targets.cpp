/*
 * Tells what a finger could do on the present screen. ReachableTargets lists the shown nodes that
 * take taps and have a point where a tap lands on them; LeadsOut and ProlongsTheRound then judge
 * such targets by name and path alone.
 */
#include "monkey/targets.h"

#include "drive/sight.h"
#include "engine/toolkit/inspect.h"

namespace lanefall::monkey {

// The middle of a backdrop lies under its dialog, so the corners are tried too.
std::optional<Vec2> PointThatReaches(const Node& node) {
  const std::optional<Rect> rect = VisibleRect(node);
  if (!rect) return std::nullopt;
  for (const float along : {0.5f, 0.1f, 0.9f}) {
    if (const Vec2 point = Lerp(rect->min, rect->max, along); TapReaches(node, point)) return point;
  }
  return std::nullopt;
}

std::vector<Target> ReachableTargets() {
  std::vector<Target> targets;
  for (const Node* node : drive::ShownNodes()) {
    const std::optional<Vec2> point = TakesTaps(*node) ? PointThatReaches(*node) : std::nullopt;
    if (!point) continue;
    std::string kind = node->Parent()->Name() + '/' + node->Name();
    // List/Item12 and List/Item3 both become List/Item, and so share one count in Monkey::Draw.
    std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
    targets.push_back({std::move(kind), node->Path(), *point});
  }
  return targets;
}

bool LeadsOut(const Target& target) {
  // The search starts at the slash, which `kind` must hold, so a parent's name does not count:
  // Back/Song does not lead out.
  const std::string_view name = std::string_view(target.kind).substr(target.kind.find('/'));
  return std::ranges::any_of(std::array{"Close", "Back", "Home", "Cancel", "Cencel", "Refuse", "Hide"},
                             [name](const char* word) { return name.find(word) != name.npos; });
}

bool ProlongsTheRound(const Target& target) {
  return target.path.find("/GameItem/") != std::string::npos || target.path.ends_with("/BtnPause");
}

bool IsAtHome() {
  const std::vector<std::string> windows = drive::ShownWindows();
  // The top window is the last in the list.
  if (windows.empty() || windows.back() != "MainWnd") return false;
  const Node* tab = drive::FindShown("BottomToggleGroup/Song");
  return tab && PointThatReaches(*tab);
}

}  // namespace lanefall::monkey
