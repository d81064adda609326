/*
 * Passes one drag between two nested scroll views, and sizes the inner one at start. After each
 * drag step the positions of both views decide which of them gets the next.
 */
#include "ui/widgets/nested_scroll.h"

#include "core/game_log.h"
#include "engine/scene/fields.h"

namespace lanefall::inline ui {
namespace {

// Normalized positions.
constexpr float kBottom = 0, kNearBottom = 0.01f, kTop = 1;

}  // namespace

LANEFALL_COMPONENT(ScrollerSwitcher);
LANEFALL_COMPONENT(ContentSizeFilterEx);

void ScrollerSwitcher::Configure(Fields& fields) {
  if (!fields.Read("parent", parent_) || !fields.Read("child", child_))
    fields.Complain("ScrollerSwitcher needs a parent and a child");
}

void ScrollerSwitcher::OnDrag(const PointerEvent& event) {
  Receiver().OnDrag(event);
  const float outer = parent_->NormalizedPosition(), inner = child_->NormalizedPosition();
  const bool down = event.delta.y < 0;
  // Dragging up, the inner view keeps the drag while the outer is at 0.005, but gives it back at
  // 0.02.
  if (innerReceives_) {
    if (down ? inner < kTop : outer <= kNearBottom) return;
    if (down) child_->SetNormalizedPosition(kTop);
  } else {
    if (down ? inner >= kTop : outer > kBottom) return;
    if (!down) parent_->SetNormalizedPosition(kBottom);
  }
  HandOver(event);
}

void ScrollerSwitcher::HandOver(const PointerEvent& event) {
  Receiver().OnEndDrag(event);
  Receiver().StopMovement();
  // Flipped between the calls, so `Receiver()` is the old view above and the new one below.
  innerReceives_ = !innerReceives_;
  Receiver().OnBeginDrag(event);
}

void ContentSizeFilterEx::Configure(Fields& fields) {
  if (!fields.Read("parent", parent_) || !fields.Read("child", child_) || !fields.Read("filter", filter_))
    fields.Complain("ContentSizeFilterEx needs a parent, a child and a filter");
}

void ContentSizeFilterEx::OnStart() {
  // A parent of 1000 and a filter of 200 leave 800; with the child at y 30, this node gets 830.
  const float height = parent_->Size().y - filter_->Size().y;
  child_->SetHeight(height);
  GetNode().SetHeight(height + child_->AnchoredPosition().y);
  GameLog::Info("{} child size {} filter {}", parent_->Size().y, height, filter_->Size().y);
}

}  // namespace lanefall::inline ui
