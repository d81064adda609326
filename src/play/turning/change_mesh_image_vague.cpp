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

enum class Claim { Finished, Waiting, Due, Held };

Claim ClaimOf(const PathItem& tile) {
  if (tile.Held()) return tile.Fill().CheckPressIsOver() ? Claim::Waiting : Claim::Held;
  if (!tile.Untouched()) return Claim::Finished;
  return FrontRow::Has(tile) ? Claim::Due : Claim::Waiting;
}

}  // namespace

LANEFALL_COMPONENT(ChangeMeshImageVague);

void ChangeMeshImageVague::Init(PathItem& item) { item_ = item; }

bool ChangeMeshImageVague::Covers(Vec2 screenPoint) const {
  if (!GetNode().WorldRect().Contains(screenPoint)) return false;
  if (!item_ || !item_->IsTurning()) return true;
  const Node& tile = item_->GetNode();
  return item_->Path().Contains(tile.ToLocal(screenPoint) - tile.LocalRect().min,
                                ConfigValue(ConfigEntry::kTurningHitMargin));
}

bool ChangeMeshImageVague::HitTest(Vec2 screenPoint) {
  if (!item_) return true;
  const Claim own = ClaimOf(*item_);
  const auto outranks = [&](const Ref<PathItem>& other) {
    return other && ClaimOf(*other) > own && other->Area().Shape().Covers(screenPoint);
  };
  return Covers(screenPoint) && std::ranges::none_of(PathItem::OnField(), outranks);
}

}  // namespace lanefall::inline play
