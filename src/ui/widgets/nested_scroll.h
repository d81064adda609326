#pragma once

// For a page whose header scrolls away before the list under it begins to move.

#include "engine/toolkit/scroll_view.h"

namespace lanefall::inline ui {

// Takes the drags of its node, and hands each to and fro between the outer vertical view `parent` and the
// inner one `child`.
class ScrollerSwitcher : public Component, public DragHandler {
 public:
  void Configure(Fields& fields) override;
  void OnBeginDrag(const PointerEvent& event) override { Receiver().OnBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { Receiver().OnEndDrag(event); }

 private:
  ScrollView& Receiver() const { return innerReceives_ ? *child_ : *parent_; }
  void HandOver(const PointerEvent& event);

  Ref<ScrollView> parent_, child_;
  bool innerReceives_ = false;
};

// Gives `child` the height that `filter` leaves of `parent`, and its own node the height to hold it.
class ContentSizeFilterEx : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  Ref<Node> parent_, child_, filter_;
};

}  // namespace lanefall::inline ui
