/*
 * Looks up the PathItem on the part's own node once, for Tile() to dereference unchecked later.
 */
#include "play/tile/tile_part.h"

#include "engine/scene/fields.h"
#include "play/tile/path_item.h"

namespace lanefall::inline play {

void TilePart::Configure(Fields& fields) {
  tile_ = GetNode().GetComponent<PathItem>();
  if (!tile_) fields.Complain("a part of a tile needs a PathItem beside it");
}

}  // namespace lanefall::inline play
