#include "play/turning/change_mesh_image_vague.h"

#include "core/tables/global_data.h"
#include "engine/scene/fields.h"
#include "play/tile/front_row.h"
#include "play/tile/hold_fill.h"
#include "play/tile/path_item.h"
#include "play/tile/vague_area.h"
#include "play/turning/turning_path.h"

namespace lanefall::inline play {
namespace {

// Hit areas reach past their tiles, so in a busy lane the area of the next tile lies over the end of the
// one that is due, and the area of a tile just hit over the start of the next. The one drawn on top would
// often be a tile that cannot take the touch, and the player would lose a hit that lands on the tile that
// wants it. So a touch goes to the best claim: a hold that is being held keeps the fingers that hold it, then
// comes the tile that is due, then a held hold that one more finger would help to hold, then a tile still to
// come, then one that is done. A finger that comes down over the top of a held hold and the start of the tap
// behind it plays the tap: the hold has been judged already, and needs no more fingers than it has.
enum class Claim { Finished, Waiting, Joined, Due, Held };

Claim ClaimOf(const PathItem& tile, const PointerEvent* finger) {
  if (tile.Held()) {
    if (tile.Fill().CheckPressIsOver()) return Claim::Waiting;
    return finger && tile.Area().Holds(finger->id) ? Claim::Held : Claim::Joined;
  }
  if (!tile.Untouched()) return Claim::Finished;
  return FrontRow::Has(tile) ? Claim::Due : Claim::Waiting;
}

}  // namespace

LANEFALL_COMPONENT(ChangeMeshImageVague);

void ChangeMeshImageVague::Init(PathItem& item) { item_ = item; }

// Below its bottom edge a turning hold starts in its own lane, and takes an early press there as a straight
// hold does: a finger that waits on the line for it is on it when it arrives.
bool ChangeMeshImageVague::Covers(Vec2 screenPoint) const {
  if (!GetNode().WorldRect().Contains(screenPoint)) return false;
  if (!item_ || !item_->IsTurning()) return true;
  const Node& tile = item_->GetNode();
  const Vec2 point = tile.ToLocal(screenPoint) - tile.LocalRect().min;
  if (point.y <= 0) return point.x >= 0 && point.x <= item_->Width();
  return item_->Path().Contains(point, ConfigValue(ConfigEntry::kTurningHitMargin));
}

bool ChangeMeshImageVague::HitTest(Vec2 screenPoint, const PointerEvent* finger) {
  if (!item_) return true;
  const Claim own = ClaimOf(*item_, finger);
  const auto outranks = [&](const Ref<PathItem>& other) {
    return other && ClaimOf(*other, finger) > own && other->Area().Shape().Covers(screenPoint);
  };
  return Covers(screenPoint) && std::ranges::none_of(PathItem::OnField(), outranks);
}

}  // namespace lanefall::inline play
