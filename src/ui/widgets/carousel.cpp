/*
 * Follows drags on a scroll view and brings a strip of cards to rest on one of them.
 * ScrollViewForList counts drags and reports Stop after a delay; DragScrollLIst listens to that
 * and to the view's scrolling. Whichever of the two ends last starts the snap, which raises
 * OnScrollMoveEnd when its jump is done.
 */
#include "ui/widgets/carousel.h"

#include "engine/scene/fields.h"

namespace lanefall::inline ui {
namespace {

constexpr float kStopDelay = 0.5f;
constexpr float kTopSpeed = 4000;
constexpr int kMostDrags = 2;

constexpr int kCardsInView = 5;
constexpr int kFirstToMiddle = kCardsInView / 2;
constexpr float kSnapSeconds = 0.1f;

}  // namespace

LANEFALL_COMPONENT(ScrollViewForList);

void ScrollViewForList::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  drags_ = std::min(drags_ + 1, kMostDrags);
  SetState(ListDragState::OnDrag);
}

void ScrollViewForList::OnEndDrag(const PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  drags_ = std::max(drags_ - 1, 0);
  StopSoon();
}

// A view that is hidden under a finger never hears of that drag's end.
void ScrollViewForList::OnDisable() {
  ScrollView::OnDisable();
  // Without the reset the count would stay above zero, and the clock would never report Stop.
  if (std::exchange(drags_, 0) > 0) StopSoon();
}

void ScrollViewForList::LateUpdate() {
  ScrollView::LateUpdate();
  SetVelocity(std::clamp(Velocity(), -kTopSpeed, kTopSpeed));
}

void ScrollViewForList::StopSoon() {
  // Each end of a drag starts the delay afresh, so an earlier clock cannot cut it short.
  stopClock_.Kill();
  stopClock_ = DelayedCall(this, kStopDelay, [this] {
    // A new drag does not kill the clock, so one that began during the delay is noticed here.
    if (drags_ == 0) SetState(ListDragState::Stop);
  });
}

void ScrollViewForList::SetState(ListDragState state) {
  state_ = state;
  OnListDragChaned.Raise(state);
}

void DragScrollLIst::Configure(Fields& fields) { fields.Read("scroller", scroller); }

void DragScrollLIst::OnCreate() {
  if (!scroller) scroller = GetNode().Require<RecyclingList>();
  scroller->SetSource(this);
  auto& view = scroller->GetNode().Require<ScrollViewForList>();
  view.onScrollingChanged.Bind(this, &DragScrollLIst::OnScrollingChanged);
  view.OnListDragChaned.Bind(this, &DragScrollLIst::OnDragStateChanged);
}

bool DragScrollLIst::Snaps() { return GetNumberOfCells() >= kCardsInView; }

// The strip wraps round: with 10 cards and card 8 first in view, the middle is (8 + 2) % 10 = 0.
// Callers check Snaps first, which also rules out dividing by zero cards.
int DragScrollLIst::MiddleIndex() { return (selectIndex + kFirstToMiddle) % GetNumberOfCells(); }

void DragScrollLIst::OnDragStateChanged(ScrollViewForList::ListDragState state) {
  if (!Snaps()) return;
  onDrag = state == ScrollViewForList::ListDragState::OnDrag;
  // If the view still glides when Stop comes, the snap is left to OnScrollingChanged.
  if (!onDrag && !scroller->View().IsScrolling()) Snap();
}

void DragScrollLIst::OnScrollingChanged(bool scrolling) {
  if (!Snaps() || onDrag) return;
  scrolling ? OnScrollMoveStart.Raise(MiddleIndex()) : Snap();
}

void DragScrollLIst::Snap() {
  // Stored before the jump, since the report works out the middle card from it.
  selectIndex = scroller->StartDataIndex();
  const auto report = Owned(this, [this] {
    // The number of cards may have dropped during the jump, so it is checked again.
    if (Snaps()) OnScrollMoveEnd.Raise(MiddleIndex());
  });
  scroller->JumpToDataIndex(selectIndex, {.cellOffset = 0.5f, .seconds = kSnapSeconds, .done = report});
}

}  // namespace lanefall::inline ui
