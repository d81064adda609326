#pragma once

#include "engine/scene/component.h"

namespace lanefall::inline screens {

// The home window's head-to-head page: the player's record, and the two tiers with their fees and prizes.
class PKPage : public Component {
 protected:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }

 private:
  void ShowTier(int tier);
  void Refresh();
  void OnButton1Click();
  void OnButton2Click();
  void OnSettingBtnClick();
};

}  // namespace lanefall::inline screens
