#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/tween/keyframes.h"

namespace lanefall::inline engine {

// The keyframes of one property of one node. A <track> element makes one for each property that it names:
//
//   <track node="Ring" scale="0:0.5 0.3:1.4" alpha="0.1:1 0.3:0" ease="OutQuad"/>
//
// A key is "seconds:value". `node` is the animator's own unless given, and `ease`, between each two keys, is
// linear. The properties: `x` and `y` (added to where the template puts the node), `scale`, `scaleX`,
// `scaleY`, `rotation`, `alpha` (of the node's canvas group, or else its graphic), `fill` (of its image) and
// `active` (0 or 1, without blending).
class Track {
 public:
  static void Read(Fields& fields, Node& self, std::vector<Track>& tracks);

  float Length() const { return keys_.Length(); }
  void Apply(float time) const;

 private:
  enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha, Fill, Active };

  Ref<Node> node_;
  Property property_ = Property::X;
  Ease ease_ = Ease::Linear;
  float rest_ = 0;
  Keyframes<float> keys_;
};

}  // namespace lanefall::inline engine
