#pragma once

#include <string_view>

#include "engine/scene/node.h"

// A component takes part in input by deriving from the interfaces below. An event starts at the topmost
// graphic under the finger and climbs to the first node with an enabled handler of its kind; all of that
// node's get it.
namespace lanefall::inline engine {

// Positions are pixels from the bottom left of the screen: `Node::ToLocal` turns them into units.
struct PointerEvent {
  int id = 0;
  Vec2 position{};
  // Where the press began.
  Vec2 pressPosition{};
  // The movement since this finger's last event, or the wheel's notches.
  Vec2 delta{};
  // The node of the graphic that is under the finger now.
  Ref<Node> hit;
  bool dragging = false;
};

// The node that got the down gets the up, wherever the finger is by then, and a click after it if the finger
// is still on it. A drag that another node takes ends the press early, with an up and no click. A node that
// is hidden meanwhile hears no more of that finger, even once it is shown again: a pool or a list may have
// handed it out for something else.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

// Told when a finger that is down comes onto or leaves the node and its branch, whichever of the two moved.
// Lifting the finger leaves too. Unlike the other events, these reach every node on the way up.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  // A finger came down inside the branch. Answering true keeps the press from what is under the finger.
  virtual bool CatchPress(const PointerEvent&) { return false; }
  // Answering false offers the drag to the handlers further out; the outermost gets what nobody wants.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnScroll(const PointerEvent&) = 0;

 protected:
  ~WheelHandler() = default;
};

// A press selects the nearest node with one of these, and that node gets the keyboard until the next press.
class FocusHandler {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnTextTyped(std::string_view /*utf8*/) {}
  // Answers whether it took the key.
  virtual bool OnKey(std::string_view /*name*/) { return false; }

 protected:
  ~FocusHandler() = default;
};

}  // namespace lanefall::inline engine
