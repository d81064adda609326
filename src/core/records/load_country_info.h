#pragma once

#include "engine/scene/component.h"

namespace lanefall::inline core {

// Looks up the country of the player's address when it comes to life, and stores it. A lookup that fails
// leaves the country of the last one.
class LoadCountryInfo : public Component {
 public:
  void LoadCountry();

 protected:
  void OnCreate() override { LoadCountry(); }
};

}  // namespace lanefall::inline core
