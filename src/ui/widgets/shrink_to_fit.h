#pragma once

#include "engine/scene/component.h"

namespace lanefall::inline ui {

// Scales its node down, about its pivot, while the parent is too low for it.
class ShrinkToFit : public Component {
 protected:
  void LateUpdate() override;
};

}  // namespace lanefall::inline ui
