#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lanefall::inline screens {

// Calibrates the audio offset, which shifts the tiles against the music. Every four seconds a marker falls
// down a track and a beat sounds; the player moves a line until the two meet on the beat. The home music
// waits meanwhile, and an offset that is not saved is dropped when the panel hides.
class MusicAdjustmentPage : public Component {
 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void SliderValueChanged(float offset) { SetOffsetValue(offset); }
  void OnAddDelayBtnClick();
  void OnReduceDelayBtnClick();
  void OnSaveBtnClick() { SaveAndHide(adjustOffset_); }
  void OnSetDefaultBtnClick();
  void OnCancelBtnClick() { SetActive(false); }
  void OnBackBtnClick() { SetActive(false); }

  // Starts from the stored offset, with the beat in place of the home music.
  void Init();
  // Ends the beat and lets the home music go on.
  void Restart();
  void FitCanvas();
  void SetOffsetValue(float offset);
  void SaveAndHide(float offset);
  void ShowDescription();
  Routine PlayMusicItem();

  Ref<Node> blackBg_, moveItem_, lineItem_, clickEffect_;
  Tween fall_;
  float adjustOffset_ = 0;
  bool matchesHeight_ = false;
};

}  // namespace lanefall::inline screens
