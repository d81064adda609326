#pragma once

#include <vector>

#include "core/round/game_stage.h"
#include "engine/scene/node.h"

namespace lanefall::inline play {

// The play field: four lanes and a touch line, from the round's start until its window closes.
//
// It lays the field out and sets the start tile. Its work is shared among the components beside it, which
// follow the round by `GameLogic`'s events: `NoteSpawner`, `HitScorer`, `TouchLine`, `Rollback`, `GoldRain`
// and `FieldBackground`.
//
// A tile is a child of its lane's container (PlayingWnd/Tiles/Lane1 to Lane4), which is as high as the
// screen. The field anchors it, and puts its pivot, at the middle of the bottom edge: so its y is the height
// of its lower edge above the bottom of the screen. Its width is set before its `Init`, and its height by
// that.
class PlayingCom : public Component {
 public:
  // Where tiles are made, well above the top of the screen.
  static float SpawnHeight();
  // How much a picture made for 1080 x 1920 must grow to cover the canvas.
  static float BgGap();
  // The height of a tap tile.
  static float TapLength();

  // Stands a tile in a lane, 0 to 3, with its lower edge at `y`.
  void Place(Node& tile, int lane, float y) const;
  Node& Lane(int lane) const { return *roadList_[lane]; }

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void CreateStartPathItem();

  std::vector<Ref<Node>> roadList_;
  Ref<Node> startRoot_, tryEffectRoot_;
};

}  // namespace lanefall::inline play
