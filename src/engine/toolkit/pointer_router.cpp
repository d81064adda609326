/*
 * Gives each finger a slot from `Down` to `Up` and turns its movement into press, hover, drag and
 * focus calls on nodes. `Down` settles who is pressed, `Move` may hand the finger to a drag
 * handler, and `Up` closes what is still open. Nodes are remembered as `Touched`, which reads as
 * null once the node is hidden or begins another life, and `Tell` does nothing for null, so a node
 * that drops out midway needs no special case.
 */
#include "engine/toolkit/pointer_router.h"

#include "engine/engine.h"
#include "engine/toolkit/canvas_stack.h"

namespace lanefall::inline engine {
namespace {

// A finger must go this share of the screen's shorter side before it drags.
constexpr float kDragThreshold = 0.02f;
constexpr std::size_t kUsualHovered = 8;

// Asks each enabled handler of the node, and answers whether any said yes. A handler may change the node.
template <class Handler, class Question>
bool Ask(const Node* node, Question question) {
  bool yes = false;
  // Indexed, with the size read anew each round, since a handler that adds a component would
  // invalidate an iterator.
  for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    if (auto* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr) {
      // A yes does not end the loop, so the node's other handlers are still asked.
      Guarded([&] { yes |= question(*handler); });
    }
  }
  return yes;
}

template <class Handler, class... Parameters, class... Arguments>
void Tell(const Node* node, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
  Ask<Handler>(node, [&](Handler& handler) {
    (handler.*method)(arguments...);
    return true;
  });
}

// The first node with such a handler, from this one up.
template <class Handler>
Node* Nearest(Node* node) {
  while (node && !Ask<Handler>(node, [](Handler&) { return true; })) node = node->Parent();
  return node;
}

Node* HitAt(const PointerEvent& finger) { return Shared<CanvasStack>().HitTest(finger.position, &finger); }

}  // namespace

Node* PointerRouter::Touched::Get() const {
  Node* node = node_.Get();
  return node && node->ActiveInHierarchy() && node->Life() == life_ ? node : nullptr;
}

PointerRouter::PointerRouter() {
  for (Pointer& pointer : pointers_) pointer.hovered.reserve(kUsualHovered);
}

PointerRouter::Pointer* PointerRouter::Held(int id) {
  const auto found =
      std::ranges::find_if(pointers_, [id](const Pointer& p) { return p.held && p.event.id == id; });
  return found == pointers_.end() ? nullptr : &*found;
}

void PointerRouter::Down(int id, Vec2 position) {
  // With all slots taken the finger is ignored, and its later `Move` and `Up` find no slot either.
  const auto pointer = std::ranges::find(pointers_, false, &Pointer::held);
  if (pointer == pointers_.end()) return;
  pointer->held = true;
  pointer->event = {.id = id, .position = position, .pressPosition = position};
  Node* hit = HitAt(pointer->event);
  // Kept apart from `event.hit`, which follows the finger: a drag is offered from where the press
  // began.
  pointer->pressHit = hit;
  pointer->pressed = pointer->dragged = nullptr;
  // Hover and selection come first, so a handler of the press already finds them up to date.
  Hover(*pointer, hit);
  Select(Nearest<FocusHandler>(hit));

  bool caught = false;
  for (Node* node = hit; node; node = node->Parent()) {
    // Drag handlers further up are asked even after one has caught the press.
    caught |=
        Ask<DragHandler>(node, [&](DragHandler& handler) { return handler.CatchPress(pointer->event); });
  }
  // The finger keeps its `pressHit`, so a caught press can still become a drag.
  if (caught) return;
  pointer->pressed = Nearest<PressHandler>(hit);
  Tell(pointer->pressed.Get(), &PressHandler::OnPointerDown, pointer->event);
}

void PointerRouter::Move(int id, Vec2 position) {
  Pointer* pointer = Held(id);
  if (!pointer || pointer->event.position == position) return;
  PointerEvent& event = pointer->event;
  // Going from (10, 10) to (13, 14) gives a delta of (3, 4).
  event.delta = position - std::exchange(event.position, position);
  // When the drag begins here, `OnDrag` follows `OnBeginDrag` with the same event.
  if (!event.dragging) TryBeginDrag(*pointer);
  Tell(pointer->dragged.Get(), &DragHandler::OnDrag, event);
}

void PointerRouter::TryBeginDrag(Pointer& pointer) {
  PointerEvent& event = pointer.event;
  const Vec2 screen = Engine::Current().ScreenSize();
  // Measured from the press, so slow movement adds up. On a screen of 1000 by 2000 the drag begins
  // at 20 pixels.
  if (Length(event.position - event.pressPosition) < kDragThreshold * std::min(screen.x, screen.y)) return;

  Node* taker = nullptr;
  for (Node* node = Nearest<DragHandler>(pointer.pressHit.Get()); node;
       node = Nearest<DragHandler>(node->Parent())) {
    // Set before asking, so that the outermost handler remains when all decline.
    taker = node;
    if (Ask<DragHandler>(node, [&](DragHandler& handler) { return handler.WantsDrag(event); })) break;
  }
  if (!taker) return;

  event.dragging = true;
  pointer.dragged = taker;
  // The press is cleared before its node is told, so `Up` does not send it a second up. A node
  // that is both pressed and dragged keeps its press and may still be clicked.
  if (pointer.pressed != taker)
    Tell(std::exchange(pointer.pressed, nullptr).Get(), &PressHandler::OnPointerUp, event);
  Tell(taker, &DragHandler::OnBeginDrag, event);
}

void PointerRouter::Up(int id, bool mayClick) {
  Pointer* pointer = Held(id);
  if (!pointer) return;
  PointerEvent& event = pointer->event;
  Node* hit = HitAt(event);
  Node* pressed = pointer->pressed.Get();
  // Decided before any handler runs, since `OnPointerUp` may hide or move what is under the
  // finger.
  const bool clicks = mayClick && Nearest<PressHandler>(hit) == pressed;
  event.hit = hit;
  event.delta = {};

  Tell(pressed, &PressHandler::OnPointerUp, event);
  if (clicks) Tell(pressed, &PressHandler::OnPointerClick, event);
  Tell(pointer->dragged.Get(), &DragHandler::OnEndDrag, event);
  Hover(*pointer, nullptr);
  // Released last, so a `Down` from within a handler cannot take this slot while it is in use.
  pointer->held = false;
}

void PointerRouter::RefreshHovers() {
  for (Pointer& pointer : pointers_) {
    if (pointer.held) Hover(pointer, HitAt(pointer.event));
  }
}

void PointerRouter::Hover(Pointer& pointer, Node* hit) {
  pointer.event.hit = hit;
  // One that began another life meanwhile is forgotten without a word: the finger never came onto that.
  std::erase_if(pointer.hovered, [&](const Touched& touched) {
    Node* node = touched.Get();
    // The finger is still on a node if it hits that node or something beneath it in the tree.
    if (node && hit && (node == hit || hit->IsUnder(*node))) return false;
    Tell(node, &HoverHandler::OnPointerExit, pointer.event);
    return true;
  });
  // Climbs from the hit, so inner nodes hear of the finger before outer ones.
  for (Node* node = Nearest<HoverHandler>(hit); node; node = Nearest<HoverHandler>(node->Parent())) {
    if (std::ranges::count(pointer.hovered, node, &Touched::Get) > 0) continue;
    pointer.hovered.emplace_back(node);
    Tell(node, &HoverHandler::OnPointerEnter, pointer.event);
  }
}

void PointerRouter::Wheel(Vec2 position, Vec2 notches) {
  // The wheel is no finger.
  Node* hit = Shared<CanvasStack>().HitTest(position);
  const PointerEvent event{.position = position, .pressPosition = position, .delta = notches, .hit = hit};
  Tell(Nearest<WheelHandler>(hit), &WheelHandler::OnScroll, event);
}

void PointerRouter::Select(Node* node) {
  if (selected_ == node) return;
  // The new node is stored before the old one is told. If `OnDeselect` selects something else, the
  // check below fails and this node is not told of a selection it has lost.
  Tell(std::exchange(selected_, node).Get(), &FocusHandler::OnDeselect);
  if (selected_ == node) Tell(node, &FocusHandler::OnSelect);
}

void PointerRouter::Type(std::string_view utf8) { Tell(selected_.Get(), &FocusHandler::OnTextTyped, utf8); }

bool PointerRouter::Key(std::string_view name) {
  return Ask<FocusHandler>(selected_.Get(), [&](FocusHandler& handler) { return handler.OnKey(name); });
}

}  // namespace lanefall::inline engine
