#pragma once

#include <vector>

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
  bool IsDown() const { return !fingers_.empty(); }
  // That finger came down here and is on it still, or left it while play stood still.
  bool Holds(int finger) const;
  ChangeMeshImageVague& Shape() const { return *shape_; }

  // A touch that came a moment before its tile's turn gets another chance when it moves, and on a tap when
  // it lifts.
  void OnPointerDown(const PointerEvent& event) override;
  // The tile hears of the last finger only, so that a hold stays held while any finger is on it.
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // While play stands still, a finger that something covers, or that moves away, is not lifted: it holds
  // again if it is back on the area when play goes on. So does any finger that comes onto a held hold that
  // no finger holds.
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  void Configure(Fields& fields) override;

 private:
  // Answers whether that was the last finger.
  bool LetGo(int finger);

  Ref<PathItem> item_;
  Ref<ChangeMeshImageVague> shape_;
  // The fingers keep handles to the node they are on. Holding one from the start keeps the first finger that
  // comes to rest here, in the middle of a song, from allocating what handles share.
  Ref<Node> self_;
  // Those that came down here and are still on it, and those that left it while play stood still.
  std::vector<int> fingers_, away_;
};

}  // namespace lanefall::inline play
