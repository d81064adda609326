#pragma once

#include <string>

#include "core/launch.h"
#include "engine/scene/node.h"

namespace lanefall::inline screens {

// Hides its node unless it is the festival `type` or `type2`: `none`, `christmas` (the default) or
// `carnival`. In the Arabic region, `showNotInIp` answers for the first two.
class ImportantFestivals : public Component {
 public:
  void Configure(Fields& fields) override;

 private:
  void OnEnable() override;
  bool Holds(FestivalsType festival) const;

  FestivalsType type_ = FestivalsType::Christmas, type2_ = FestivalsType::Christmas;
  bool showNotInIp_ = false;
};

// The time until the coming 7 January: "13D05H", and "05H" on the last day.
std::string ChristmasCountDown(LocalTime now);

// Shows that in the text of its node.
class ChristmasClock : public Component {
  void OnEnable() override { StartRoutine(Run()); }
  Routine Run();
};

}  // namespace lanefall::inline screens
