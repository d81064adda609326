/*
 * Slides content along one axis, holding the position either in the content node's anchors or,
 * once a virtual length is set, in a plain number. Drags move the content at once and add up their
 * distance for the frame, while the wheel and `ScrollTo` set up a glide. `LateUpdate` then picks
 * one motion for the frame, in the order drag, glide, spring back, coast, and last reports what
 * changed. `Position`, `MoveTo` and `Clamped` hide from the other methods which kind of content it
 * is.
 */
#include "engine/toolkit/scroll_view.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/mask.h"

namespace lanefall::inline engine {
namespace {

// Speeds are in units a second.
constexpr float kFastestFling = 9000;
constexpr float kRestSpeed = 15;
// A press on content that moves faster only stops it.
constexpr float kCatchSpeed = 300;
// How quickly, per second, the velocity follows the finger's.
constexpr float kVelocityResponse = 25;
// The share of a finger's first movement past an end that the content follows.
constexpr float kElasticGive = 0.55f;
constexpr float kSpringRate = 18;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelStep = 220;
constexpr float kWheelSeconds = 0.2f;

// The content never comes further than the view is long, however far it is pulled.
float Stretch(float pull, float view) {
  // Nears `view` but never reaches it: with a view of 100, a pull of 100 gives 5500 / 155, about
  // 35.5. The `max` keeps an empty view from dividing by zero.
  return pull * kElasticGive * view / (std::abs(pull) * kElasticGive + std::max(view, 1.0f));
}

// The inverse of `Stretch`: 35.5 in a view of 100 gives back a pull of about 100. The `max` keeps
// the divisor positive when the stretch is as long as the view.
float PullFor(float stretch, float view) {
  return stretch * view / (kElasticGive * std::max(view - std::abs(stretch), 1.0f));
}

// The position grows as the content goes up, or to the left.
float Forward(Axis axis) { return axis == kVertical ? 1 : -1; }

}  // namespace

LANEFALL_COMPONENT(ScrollView);

void ScrollView::OnCreate() {
  if (!content_) content_ = GetNode().Find("Content");
  if (!content_) content_ = GetNode().Find("Viewport/Content");
  PrepareContent();
}

void ScrollView::SetContent(Node* content) {
  content_ = content;
  PrepareContent();
}

// Hangs the content from the start of the viewport, and has a group grow with its children.
void ScrollView::PrepareContent() {
  // A viewport that has a `Mask` gets no second clip. Without content the viewport is the view's
  // own node.
  if (clips_ && !Viewport().GetComponent<Mask>()) Viewport().GetOrAddComponent<RectMask>();
  if (!content_) return;
  // Read before the anchors change and written back after them, so the content keeps its size.
  const Vec2 size = content_->Size();
  Vec2 min = content_->AnchorMin(), max = content_->AnchorMax(), pivot = content_->Pivot();
  // The start is 1 on the vertical axis and 0 on the horizontal. With anchors and pivot both
  // there, an anchored position of 0 means scrolled to the start, which `Position` relies on.
  min[axis_] = max[axis_] = pivot[axis_] = axis_ == kVertical ? 1 : 0;
  content_->SetAnchors(min, max);
  content_->SetPivot(pivot);
  content_->SetSize(size);
  if (content_->GetComponent<LayoutGroup>() && !content_->GetComponent<SizeFitter>()) {
    SizeFitter& fitter = content_->AddComponent<SizeFitter>();
    fitter.fitWidth = axis_ == kHorizontal;
    fitter.fitHeight = axis_ == kVertical;
  }
}

Node& ScrollView::Viewport() const { return content_ ? *content_->Parent() : GetNode(); }

void ScrollView::SetVirtualLength(double length, bool endless) {
  virtualLength_ = length;
  endless_ = endless;
}

double ScrollView::Position() const {
  return virtualLength_ || !content_ ? virtualPosition_
                                     : content_->AnchoredPosition()[axis_] * Forward(axis_);
}

// Neither clamps nor raises events, so callers clamp first if they must, and `Report` notices the
// change later.
void ScrollView::MoveTo(double position) {
  virtualPosition_ = position;
  if (virtualLength_ || !content_) return;
  Vec2 anchored = content_->AnchoredPosition();
  anchored[axis_] = static_cast<float>(position) * Forward(axis_);
  content_->SetAnchoredPosition(anchored);
}

void ScrollView::SetPosition(double position) {
  // Dropped without running its `done`, unlike in `EndGlide`.
  glide_.reset();
  pull_ = 0;
  MoveTo(position);
}

double ScrollView::MaxPosition() const {
  // Content shorter than the view gives 0, so that `Clamped` holds it at the start.
  if (virtualLength_) return std::max(0.0, *virtualLength_ - ViewLength());
  return content_ ? std::max(0.0f, content_->Size()[axis_] - ViewLength()) : 0;
}

double ScrollView::Clamped(double position) const {
  return endless_ ? position : std::clamp(position, 0.0, MaxPosition());
}

float ScrollView::NormalizedPosition() const {
  // With no room to scroll the share is 0, which reads as 1 on a vertical view: the top.
  const double share = MaxPosition() > 0 ? Position() / MaxPosition() : 0;
  return static_cast<float>(axis_ == kVertical ? 1 - share : share);
}

void ScrollView::SetNormalizedPosition(float fraction) {
  // The length must be up to date before `MaxPosition` uses it. On a vertical view with a maximum
  // of 400, a fraction of 0.25 goes to 300.
  if (content_) RebuildLayout(*content_);
  SetPosition(MaxPosition() * (axis_ == kVertical ? 1 - fraction : fraction));
}

void ScrollView::ScrollTo(double position, float seconds, Ease ease, std::function<void()> done) {
  if (content_) RebuildLayout(*content_);
  velocity_ = pull_ = 0;
  glide_ = Glide{Position(), Clamped(position), seconds, ease, std::move(done)};
  // A jump ends within this call, `done` included.
  if (seconds <= 0) AdvanceGlide(0);
}

void ScrollView::AdvanceGlide(float seconds) {
  glide_->elapsed += seconds;
  if (glide_->elapsed < glide_->seconds) {
    return MoveTo(Lerp(glide_->from, glide_->to, Eased(glide_->ease, glide_->elapsed / glide_->seconds)));
  }
  MoveTo(glide_->to);
  EndGlide();
}

void ScrollView::EndGlide() {
  // The glide is taken out before `done` runs, so that `done` may start another `ScrollTo` without
  // losing it. With no glide this does nothing.
  const std::optional<Glide> ended = std::exchange(glide_, std::nullopt);
  if (ended && ended->done) ended->done();
}

ScrollView* ScrollView::Outer() const { return GetNode().Parent()->GetComponentInParent<ScrollView>(); }

bool ScrollView::CatchPress(const PointerEvent&) {
  if (IsDragging() || Position() != Clamped(Position())) return false;
  // The velocity is cleared even when the answer is false: content at 250 stops and the press goes
  // on, at 400 the press is caught.
  return std::abs(std::exchange(velocity_, 0)) > kCatchSpeed;
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  // A view with no room leaves the drag to one around it, but takes it if there is none.
  return MainAxis(event.position - event.pressPosition) == axis_ && (CanMove() || !Outer());
}

// The latest finger takes over.
void ScrollView::OnBeginDrag(const PointerEvent& event) {
  EndGlide();
  finger_ = event.id;
  velocity_ = 0;
  // Content caught past an end starts with the pull that matches its stretch, so it does not jump
  // under the finger.
  pull_ = PullFor(static_cast<float>(Position() - Clamped(Position())), ViewLength());
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (finger_ != event.id) return;
  const float moved = Viewport().LocalToWorld().Inverse().Direction(event.delta)[axis_] * Forward(axis_);
  draggedThisFrame_ += moved;
  // Works on the raw pull, not the stretched position. In a view of 100, a pull of -100 and a move
  // of 40 leave a pull of -60, shown as a stretch of about -24.8.
  const double wanted = Clamped(Position()) + pull_ + moved;
  pull_ = elastic ? static_cast<float>(wanted - Clamped(wanted)) : 0;
  MoveTo(Clamped(wanted) + Stretch(pull_, ViewLength()));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  // Lifting an earlier finger does not end the drag of the one that took over.
  if (finger_ == event.id) finger_.reset();
}

// A plain wheel turns a sideways view too, unless a view around it can use the turn.
void ScrollView::OnScroll(const PointerEvent& event) {
  const Axis turned = MainAxis(event.delta);
  if (ScrollView* outer = Outer(); outer && (turned != axis_ || !CanMove())) return outer->OnScroll(event);
  if (IsDragging()) return;
  // Quick turns add up from where the last one was heading, not from where the content has got to.
  const double from = glide_ && glide_->byWheel ? glide_->to : Position();
  EndGlide();
  ScrollTo(from - event.delta[turned] * Forward(turned) * kWheelStep, kWheelSeconds, Ease::OutCubic);
  // The glide still exists here only because `kWheelSeconds` is above 0; a jump would already have
  // cleared it.
  glide_->byWheel = true;
}

void ScrollView::OnDisable() {
  finger_.reset();
  velocity_ = draggedThisFrame_ = 0;
  // Runs the glide to its target, `done` included, rather than leaving it half way.
  if (glide_) AdvanceGlide(glide_->seconds);
  MoveTo(Clamped(Position()));
}

void ScrollView::LateUpdate() {
  const float seconds = Shared<Clock>().UnscaledDeltaTime();
  // Guards the division below; the dragged distance stays for the next frame that takes time.
  if (seconds <= 0) return;
  const float dragged = std::exchange(draggedThisFrame_, 0);
  // The second test counts movement from a finger that was lifted before this frame's update.
  if (IsDragging() || dragged != 0) {
    const float speed = inertia ? std::clamp(dragged / seconds, -kFastestFling, kFastestFling) : 0;
    // Blends rather than copies, so one uneven frame does not decide the fling, and a finger held
    // still lets the speed die away. At 60 frames a second the new speed weighs about 0.42.
    velocity_ = Lerp(velocity_, speed, Clamp01(seconds * kVelocityResponse));
  } else if (glide_) {
    AdvanceGlide(seconds);
  } else if (Position() != Clamped(Position())) {
    SpringBack(seconds);
  } else if (velocity_ != 0) {
    Coast(seconds);
  }
  Report();
}

void ScrollView::Coast(float seconds) {
  // The power makes the slowdown independent of the frame rate: at 0.135, half a second keeps
  // about 0.37 of the speed.
  velocity_ *= std::pow(decelerationRate, seconds);
  const double reached = Position() + velocity_ * seconds;
  // Elastic content may run past the end with its speed, and `SpringBack` takes over in the next
  // frame.
  const bool stopped = !elastic && reached != Clamped(reached);
  MoveTo(stopped ? Clamped(reached) : reached);
  if (stopped || std::abs(velocity_) < kRestSpeed) velocity_ = 0;
}

// A critically damped spring, solved exactly so that a long frame cannot make it swing.
void ScrollView::SpringBack(float seconds) {
  const double end = Clamped(Position());
  const auto before = static_cast<float>(Position() - end);
  // From 100 past the end at rest, a frame of 1/60 s gives a drive of 30 and a decay of 0.74, so
  // the content comes to about 96.3 with a velocity near -400.
  const float drive = (velocity_ + kSpringRate * before) * seconds, decay = std::exp(-kSpringRate * seconds);
  const float after = (before + drive) * decay;
  velocity_ = (velocity_ - kSpringRate * drive) * decay;
  // Both must be small, since content can cross the end at speed. Without `elastic` it goes
  // straight to the end.
  const bool rests = !elastic || (std::abs(after) < kRestDistance && std::abs(velocity_) < kRestSpeed);
  MoveTo(rests ? end : end + after);
  if (rests) velocity_ = 0;
}

void ScrollView::Report() {
  const double position = Position();
  const bool scrolling =
      IsDragging() || (glide_ ? glide_->byWheel : velocity_ != 0 || position != Clamped(position));
  // The new value is stored before the event is raised, so a handler that moves the content is
  // reported in the next frame. However many moves a frame holds, they raise one event.
  if (std::exchange(reportedPosition_, position) != position) onScrolled.Raise(position);
  if (std::exchange(scrolling_, scrolling) != scrolling) onScrollingChanged.Raise(scrolling);
}

void ScrollView::Configure(Fields& fields) {
  fields.Read("axis", axis_);
  fields.Read("content", content_);
  fields.Read("clip", clips_);
  fields.Read("inertia", inertia);
  fields.Read("elastic", elastic);
  fields.Read("deceleration", decelerationRate);
}

}  // namespace lanefall::inline engine
