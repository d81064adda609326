#pragma once

#include "engine/toolkit/pointer.h"

namespace lanefall::inline play {

class ChangeMeshImageVague;
class PathItem;

// A tile's hit area: a little longer than the tile at both ends, and as wide as all the lanes that it turns
// into. It hangs from the tile's top edge, and hands what the fingers do to the tile's judge.
class VagueArea : public Component, public PressHandler, public HoverHandler, public DragHandler {
 public:
  void Init(PathItem& item);
  // Takes its size from the tile's.
  void Fit();

  // A press came through this area, and has neither been lifted nor left it.
  bool IsDown() const { return isDown_; }
  ChangeMeshImageVague& Shape() const { return *shape_; }

  // A touch that came a moment before its tile's turn gets another chance when it lifts or moves.
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override { OnPointerDown(event); }
  void OnBeginDrag(const PointerEvent& event) override { OnPointerDown(event); }
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  void Configure(Fields& fields) override;

 private:
  Ref<PathItem> item_;
  Ref<ChangeMeshImageVague> shape_;
  bool isDown_ = false;
};

}  // namespace lanefall::inline play
