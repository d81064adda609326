#include "screens/round/pause/play_game_setting_wnd.h"

#include "core/records/record_data_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "resources/audio_mgr.h"

namespace lanefall::inline screens {
namespace {

void ShowSwitch(Node& look, bool on) {
  look.Get("On").SetActive(on);
  look.Get("Off").SetActive(!on);
}

}  // namespace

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
  if (cameraShake_ != records.CameraShake()) records.SetCameraShake(cameraShake_);
  if (hitEffects_ != records.VisualEffect()) records.SetVisualEffect(hitEffects_);
  OnOk2BtnClick();
}

void PlayGameSettingWnd::OnOk2BtnClick() {
  SetActive(false);
  OnPlayGameSettingExit();
  AudioMgr::Instance().PlaySoundFx(Sound::kCloseDialog);
}

void PlayGameSettingWnd::ShowTab(bool settings) {
  GetNode().Get("SettingRoot").SetActive(settings);
  GetNode().Get("SensitivityRoot").SetActive(!settings);
  ShowSwitch(GetNode().Get("SettingBtn"), settings);
  ShowSwitch(GetNode().Get("SensitivityBtn"), !settings);
}

void PlayGameSettingWnd::ShowSwitches() {
  ShowSwitch(GetNode().Get("CameraShakeSwitch"), cameraShake_);
  ShowSwitch(GetNode().Get("HitEffectSwitch"), hitEffects_);
}

}  // namespace lanefall::inline screens
