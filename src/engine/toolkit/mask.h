#pragma once

#include "engine/toolkit/role.h"

namespace lanefall::inline engine {

// Cuts the pictures and the touches of its node and all under it to the node's upright rectangle.
class RectMask : public Component {
 public:
  static constexpr Role kRole = Role::RectMask;
  RectMask() { SetRole(kRole); }
};

// Cuts the pictures under it to the shape of its node's graphic, and their touches to that graphic's hit
// test. It costs two more draw calls, so prefer a `RectMask` or an image's `radius`.
class Mask : public Component {
 public:
  static constexpr Role kRole = Role::Mask;
  Mask() { SetRole(kRole); }

  bool showGraphic = true;

  void Configure(Fields& fields) override;
};

}  // namespace lanefall::inline engine
