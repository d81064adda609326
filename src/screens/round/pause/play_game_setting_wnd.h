#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace lanefall::inline screens {

// The settings that can be changed from the pause page: a tab with the camera shake and the hit effects, and
// one with the timing sensitivity. The switches are stored only by the OK button of their own tab.
class PlayGameSettingWnd : public Component {
 public:
  // Raised by either OK button.
  Event<> OnPlayGameSettingExit;

 protected:
  void OnCreate() override;
  void OnEnable() override { OnSettingBtnClick(); }

 private:
  void OnSettingBtnClick();
  void OnSenivitityBtnClick() { ShowTab(false); }
  void OnCameraShakeSwitchClick();
  void OnHitEffectSwitchClick();
  void OnOkBtnClick();
  void OnOk2BtnClick();
  void ShowTab(bool settings);
  void ShowSwitches();

  bool cameraShake_ = false;
  bool hitEffects_ = false;
};

}  // namespace lanefall::inline screens
