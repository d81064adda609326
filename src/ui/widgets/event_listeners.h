#pragma once

// Two relays, for code that wants a node's input without a component of its own.

#include "engine/base/event.h"
#include "engine/toolkit/pointer.h"

namespace lanefall::inline ui {

// Leaves drags to the scroll view around it.
class EventTriggerListener : public Component,
                             public PressHandler,
                             public HoverHandler,
                             public WheelHandler,
                             public FocusHandler {
 public:
  static EventTriggerListener& Get(Node& node) { return node.GetOrAddComponent<EventTriggerListener>(); }

  Event<Node&> onEnable;
  // True before `onPointerDown`, false before `onPointerUp`.
  Event<bool> onPress;
  Event<const PointerEvent&> onPointerDown, onPointerUp, onPointerClick, onPointerEnter, onPointerExit,
      onScroll;
  // While the node is selected: every frame, on Return, on Escape, and on an arrow key with its direction.
  Event<> onSelect, onDeselect, onUpdateSelected, onSubmit, onCancel;
  Event<Vec2> onMove;

  // Raises `onPointerClick` an eighth of a second later.
  Routine DelayedClick(PointerEvent event);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override { onPointerClick(event); }
  void OnPointerEnter(const PointerEvent& event) override { onPointerEnter(event); }
  void OnPointerExit(const PointerEvent& event) override { onPointerExit(event); }
  void OnScroll(const PointerEvent& event) override { onScroll(event); }
  void OnSelect() override;
  void OnDeselect() override;
  bool OnKey(std::string_view name) override;

 protected:
  void OnEnable() override { onEnable(GetNode()); }
  void Update() override;

 private:
  bool selected_ = false;
};

// Takes drags too, and names the node in every event.
class UIEventTriggerListener : public Component,
                               public PressHandler,
                               public HoverHandler,
                               public DragHandler,
                               public FocusHandler {
 public:
  static UIEventTriggerListener& Get(Node& node) { return node.GetOrAddComponent<UIEventTriggerListener>(); }

  Event<Node&, const PointerEvent&> onClick, onPointerDown, onPointerUp, onPointerEnter, onPointerExit;
  Event<Node&, const PointerEvent&> onBeginDrag, onDrag, onEndDrag;
  Event<Node&> onSelect, onUpdateSelect;

  void OnPointerClick(const PointerEvent& event) override { onClick(GetNode(), event); }
  void OnPointerDown(const PointerEvent& event) override { onPointerDown(GetNode(), event); }
  void OnPointerUp(const PointerEvent& event) override { onPointerUp(GetNode(), event); }
  void OnPointerEnter(const PointerEvent& event) override { onPointerEnter(GetNode(), event); }
  void OnPointerExit(const PointerEvent& event) override { onPointerExit(GetNode(), event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(GetNode(), event); }
  void OnDrag(const PointerEvent& event) override { onDrag(GetNode(), event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(GetNode(), event); }
  void OnSelect() override;
  void OnDeselect() override { selected_ = false; }

 protected:
  void Update() override;

 private:
  bool selected_ = false;
};

}  // namespace lanefall::inline ui
