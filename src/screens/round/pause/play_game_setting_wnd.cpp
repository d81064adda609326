/*
 * Lets the player edit copies of two settings and writes them to the records on confirmation.
 * Enabling the window or pressing the settings tab loads the copies, and the two switches flip
 * those alone. `OnOkBtnClick` stores what differs and then leaves through `OnOk2BtnClick`, which
 * by itself closes the window without storing them.
 */
#include "screens/round/pause/play_game_setting_wnd.h"

#include "core/records/record_data_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "resources/audio_mgr.h"
#include "ui/widgets/switcher.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(PlayGameSettingWnd);

void PlayGameSettingWnd::OnCreate() {
  const auto bind = [this](const char* button, auto handler) {
    GetNode().Get<Button>(button).onClick.Bind(this, handler);
  };
  bind("SettingBtn", &PlayGameSettingWnd::OnSettingBtnClick);
  bind("SensitivityBtn", &PlayGameSettingWnd::OnSenivitityBtnClick);
  bind("CameraShakeSwitch", &PlayGameSettingWnd::OnCameraShakeSwitchClick);
  bind("HitEffectSwitch", &PlayGameSettingWnd::OnHitEffectSwitchClick);
  bind("OkBtn", &PlayGameSettingWnd::OnOkBtnClick);
  bind("Ok2Btn", &PlayGameSettingWnd::OnOk2BtnClick);
}

void PlayGameSettingWnd::OnSettingBtnClick() {
  // This runs on a press of the tab as well as on enabling, so flips that were not confirmed are
  // lost when the player comes back from the sensitivity tab.
  cameraShake_ = RecordDataMgr::Instance().CameraShake();
  hitEffects_ = RecordDataMgr::Instance().VisualEffect();
  ShowTab(true);
  ShowSwitches();
}

void PlayGameSettingWnd::OnCameraShakeSwitchClick() {
  cameraShake_ = !cameraShake_;
  ShowSwitches();
}

void PlayGameSettingWnd::OnHitEffectSwitchClick() {
  hitEffects_ = !hitEffects_;
  ShowSwitches();
}

void PlayGameSettingWnd::OnOkBtnClick() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  // Compared with the record, not with a changed flag: a switch flipped twice writes nothing.
  if (cameraShake_ != records.CameraShake()) records.SetCameraShake(cameraShake_);
  if (hitEffects_ != records.VisualEffect()) records.SetVisualEffect(hitEffects_);
  OnOk2BtnClick();
}

void PlayGameSettingWnd::OnOk2BtnClick() {
  // The window is already switched off when the handlers of `OnPlayGameSettingExit` run.
  SetActive(false);
  OnPlayGameSettingExit();
  AudioMgr::Instance().PlaySoundFx(Sound::kCloseDialog);
}

// One flag drives both roots and both tab buttons, so exactly one tab is shown and marked.
void PlayGameSettingWnd::ShowTab(bool settings) {
  GetNode().Get("SettingRoot").SetActive(settings);
  GetNode().Get("SensitivityRoot").SetActive(!settings);
  GetNode().Get<Switcher>("SettingBtn").SetIsOn(settings);
  GetNode().Get<Switcher>("SensitivityBtn").SetIsOn(!settings);
}

void PlayGameSettingWnd::ShowSwitches() {
  GetNode().Get<Switcher>("CameraShakeSwitch").SetIsOn(cameraShake_);
  GetNode().Get<Switcher>("HitEffectSwitch").SetIsOn(hitEffects_);
}

}  // namespace lanefall::inline screens
