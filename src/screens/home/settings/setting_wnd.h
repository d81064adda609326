#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline screens {

// The settings page of the home window: a list of switches and links, and four panels that take its place
// (languages, about, calibration, sensitivity). It always opens on the list.
class SettingWnd : public Component {
 public:
  // Shows every setting as it is stored.
  void Refresh();

 protected:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void BindButtons();
  void ListLanguages();

  void OnVibrateBtnClick();
  void OnSoundEfBtnClick();
  void OnCameraShakeBtnClick();
  // These two ask first.
  void OnVisualEffectBtnClick();
  void OnLineMoveClick();

  void OnLanguageBtnClick() { languageRoot_->SetActive(true); }
  void OnAboutUsBtnClick() { aboutUsRoot_->SetActive(true); }
  void OnMusicAdjustBtnClick() { musicAdRoot_->SetActive(true); }
  void OnSensitiveBtnClick() { sensiciveAdRoot_->SetActive(true); }

  void OnRatingUsBtnClick();
  void OnUmpBtnClick();
  void OnPolicyBtnClick();
  void OnServiceBtnClick();

  void OnLanChanged();
  void OnBackBtnClick();
  // Null while the list shows.
  Node* OpenPanel() const;

  Ref<Node> listRoot_;
  Ref<Node> languageRoot_, aboutUsRoot_, musicAdRoot_, sensiciveAdRoot_;
};

}  // namespace lanefall::inline screens
