#pragma once

#include "engine/scene/component.h"

namespace lanefall::inline core {
struct PropData;
}

namespace lanefall::inline screens {

// A prop's card before a round. A tap picks or drops the prop, offers more of it when there is none left, or
// tells how many stars unlock it.
class PlayGamePropsItem : public Component {
 public:
  void Refresh(const PropData& prop);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Redraw();
  void OnItemBtnClick();

  const PropData* prop_ = nullptr;
};

}  // namespace lanefall::inline screens
