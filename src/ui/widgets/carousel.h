#pragma once

#include "engine/toolkit/recycling_list.h"
#include "engine/tween/tween.h"

namespace lanefall::inline ui {

// A sideways scroll view with a speed limit, which tells when dragging starts and when it has stopped for
// good.
class ScrollViewForList : public ScrollView {
 public:
  enum class ListDragState { Stop, OnDrag };

  ScrollViewForList() { SetAxis(kHorizontal); }

  ListDragState State() const { return state_; }
  // `Stop` comes half a second after the last finger has left.
  Event<ListDragState> OnListDragChaned;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void SetState(ListDragState state);
  void StopSoon();

  ListDragState state_ = ListDragState::Stop;
  int drags_ = 0;
  Tween stopClock_;
};

// The base of a strip of cards that shows five and snaps one to its middle. A subclass is the source of the
// list `scroller`, whose node also carries a `ScrollViewForList`. Four cards or fewer never snap.
class DragScrollLIst : public Component, public ListSource {
 public:
  // With the index of the card in the middle.
  Event<int> OnScrollMoveStart;
  Event<int> OnScrollMoveEnd;

  // The field `scroller` is this node's list unless given. An override calls this one.
  void Configure(Fields& fields) override;

 protected:
  static constexpr int kNeverSnapped = -100;

  void OnCreate() override;

  Ref<RecyclingList> scroller;
  // The first card in view at the last snap.
  int selectIndex = kNeverSnapped;
  bool onDrag = false;

 private:
  bool Snaps();
  int MiddleIndex();
  void OnDragStateChanged(ScrollViewForList::ListDragState state);
  void OnScrollingChanged(bool scrolling);
  void Snap();
};

}  // namespace lanefall::inline ui
