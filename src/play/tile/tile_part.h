#pragma once

#include "engine/scene/component.h"

namespace lanefall::inline play {

class PathItem;

// One of the components that share a note tile's work, on the node of its `PathItem`.
class TilePart : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  PathItem& Tile() const { return *tile_; }

 private:
  Ref<PathItem> tile_;
};

}  // namespace lanefall::inline play
