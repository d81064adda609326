#pragma once

#include "engine/scene/node.h"
#include "services/ads/ad_requests.h"

namespace lanefall::inline engine {
class Button;
}

namespace lanefall::inline screens {

// Chooses the timing sensitivity, among three presets or with a slider; its field `okBtn` stores the choice.
//
// With `place` 0 it is a panel of the settings page, which holds the banner and hides itself on OK. With
// another it is part of the pause page, which sees to both.
class SensiciveAdPage : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { banner_.Hide(); }

 private:
  void OnLowBtnClick();
  void OnMedBtnClick();
  void OnHighBtnClick();
  void OnSliderChanged(float position);
  void OnOkBtnClick();

  // Starts from the stored value.
  void RefreshUI();
  void RefreshSlider(float value);
  // The value in figures, and the mark on one of the four choices.
  void Show(std::string_view marked);

  int pos_ = 0;
  Ref<Button> okBtn_;
  float nowValue_ = 0;
  BannerClaim banner_;
};

}  // namespace lanefall::inline screens
