#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline core {
struct MainUIData;
}

namespace lanefall::inline screens {

// The picture above the first song of a section, with its name, its effects and the way to the daily box.
class SectionBanner : public Component {
 public:
  void Show(const MainUIData& section);

 private:
  void OnCreate() override;
  void OnDailyBlindBoxClick();
};

}  // namespace lanefall::inline screens
