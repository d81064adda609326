#pragma once

#include <functional>
#include <optional>

#include "engine/base/event.h"
#include "engine/toolkit/axis.h"
#include "engine/toolkit/pointer.h"
#include "engine/toolkit/role.h"
#include "engine/tween/ease.h"

namespace lanefall::inline engine {

// Slides its content along one axis under a finger or the wheel, with inertia and elastic ends.
//
// The content is the node of the field `content`, or else the one called "Content"; its parent is the
// viewport, which clips it. Of nested views, the innermost that can move in the direction of a drag gets it.
// A subclass that overrides a hook calls the base's.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  ScrollView() { SetRole(Role::TouchArea); }

  // With the new position.
  Event<double> onScrolled;
  // When `IsScrolling` changes.
  Event<bool> onScrollingChanged;

  Axis GetAxis() const { return axis_; }
  void SetAxis(Axis axis) { axis_ = axis; }
  Node* Content() const { return content_.Get(); }
  void SetContent(Node* content);
  Node& Viewport() const;

  // Units from the start, which is the top or the left. Setting it leaves the velocity, and ends a glide.
  double Position() const;
  void SetPosition(double position);
  double MaxPosition() const;
  // 0 at the left and 1 at the right, but 0 at the bottom and 1 at the top.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float fraction);

  // Glides there, or with no time jumps. A finger cuts a glide short, and `done` runs then too.
  void ScrollTo(double position, float seconds = 0, Ease ease = kDefaultEase,
                std::function<void()> done = {});
  bool IsGliding() const { return glide_.has_value(); }

  // Of the position, in units a second.
  float Velocity() const { return velocity_; }
  void SetVelocity(float velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = 0; }
  bool IsDragging() const { return finger_.has_value(); }
  // Dragged, coasting or springing back. `ScrollTo` does not count, but the wheel does.
  bool IsScrolling() const { return scrolling_; }

  // For an owner that places the content itself: how long it is. An endless one has no ends to stop at.
  void SetVirtualLength(double length, bool endless);

  bool inertia = true;
  bool elastic = true;
  // The share of its speed that a fling keeps after a second.
  float decelerationRate = 0.135f;

  void Configure(Fields& fields) override;
  bool CatchPress(const PointerEvent& event) override;
  bool WantsDrag(const PointerEvent& event) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Glide {
    double from, to;
    float seconds;
    Ease ease;
    std::function<void()> done;
    float elapsed = 0;
    bool byWheel = false;
  };

  double Clamped(double position) const;
  bool CanMove() const { return endless_ || MaxPosition() > 0; }
  ScrollView* Outer() const;
  float ViewLength() const { return Viewport().Size()[axis_]; }
  void PrepareContent();
  void Report();
  void MoveTo(double position);
  void Coast(float seconds);
  void SpringBack(float seconds);
  void AdvanceGlide(float seconds);
  void EndGlide();

  Axis axis_ = kVertical;
  Ref<Node> content_;
  bool clips_ = true;
  std::optional<double> virtualLength_;
  double virtualPosition_ = 0;
  bool endless_ = false;

  float velocity_ = 0;
  double reportedPosition_ = 0;
  bool scrolling_ = false;
  std::optional<Glide> glide_;

  std::optional<int> finger_;
  // How far the finger has taken the content past an end, before the elastic's resistance.
  float pull_ = 0;
  float draggedThisFrame_ = 0;
};

}  // namespace lanefall::inline engine
