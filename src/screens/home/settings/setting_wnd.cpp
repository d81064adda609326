#include "screens/home/settings/setting_wnd.h"

#include "core/const.h"
#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/util/device_type_checker.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "platform/addresses.h"
#include "platform/device.h"
#include "resources/audio_mgr.h"
#include "screens/home/rate/rate_wnd.h"
#include "screens/home/settings/confirm_wnd.h"
#include "screens/home/window/main_wnd.h"
#include "services/ads/ad_requests.h"
#include "ui/text/language_item.h"
#include "ui/widgets/switcher.h"

namespace lanefall::inline screens {
namespace {

RecordDataMgr& Records() { return RecordDataMgr::Instance(); }

}  // namespace

LANEFALL_COMPONENT(SettingWnd);

template <class Handler>
void SettingWnd::OnTap(std::string_view button, Handler handler) {
  GetNode().Get<Button>(button).onClick.Bind(this, handler);
}

void SettingWnd::OnCreate() {
  listRoot_ = GetNode().Get("ListRoot");
  AddPanel("LanguageRoot", "LanguageBtn");
  AddPanel("AboutUsRoot", "AboutUsBtn");
  AddPanel("MusicAdRoot", "MusicAdjustBtn");
  AddPanel("SensiciveAdRoot", "SensitiveBtn");
  BindSwitches();
  BindLinks();
  ListLanguages();
  for (const char* root : {"ListRoot", "LanguageRoot", "AboutUsRoot", "SensiciveAdRoot"})
    OnTap(fmt::format("{}/Header/BackBtn", root), &SettingWnd::OnBackBtnClick);
  for (const char* label : {"VersionText", "AboutVersion"})
    GetNode().Get<Text>(label).SetText(Const::AppVersion);
}

void SettingWnd::AddPanel(std::string_view name, std::string_view button) {
  OnTap(button, [panel = panels_.emplace_back(GetNode().Get(name))] { panel->SetActive(true); });
}

void SettingWnd::BindSwitches() {
  const auto flipsAtOnce = [this](std::string_view button, auto isOn, auto set) {
    OnTap(button, [this, isOn, set] {
      (Records().*set)(!(Records().*isOn)());
      Refresh();
    });
  };
  flipsAtOnce("VibrateBtn", &RecordDataMgr::Vibrate, &RecordDataMgr::SetVibrate);
  flipsAtOnce("SoundEfBtn", &RecordDataMgr::SoundEffect, &RecordDataMgr::SetSoundEffect);
  flipsAtOnce("CameraShakeBtn", &RecordDataMgr::CameraShake, &RecordDataMgr::SetCameraShake);

  OnTap("VisualBtn", [] { GlobalFunc::OpenWnd<ConfirmWnd>(ConfirmType::visualEffect); });
  OnTap("LineMoveBtn", [] { GlobalFunc::OpenWnd<ConfirmWnd>(ConfirmType::lineMove); });
  Records().OnVisualEffectUpdate.Bind(this, &SettingWnd::Refresh);
  Records().OnMoveLineUpdate.Bind(this, &SettingWnd::Refresh);
}

void SettingWnd::BindLinks() {
  OnTap("RatingUsBtn", [] { GlobalFunc::OpenWnd<RateWnd>(); });
  OnTap("UmpBtn", [] { ShowConsentForm(); });
  OnTap("PolicyBtn", [] { Shared<Device>().OpenUrl(Shared<Addresses>().privacyPage); });
  OnTap("ServiceBtn", [] { Shared<Device>().OpenUrl(Shared<Addresses>().contactPage); });
}

void SettingWnd::ListLanguages() {
  const Node& prototype = GetNode().Get("LanguageItem");
  for (int i = 0; i < kLanguageCount; ++i) {
    Node& row = prototype.Clone(prototype.Parent());
    row.SetName(LanguageManager::languageNames[i]);
    row.SetActive(true);
    row.Require<LanguageItem>().Init(LanguageManager::languageNativeNames[i]);
  }
  LanguageManager::LanguageChanged().Bind(this, &SettingWnd::OnLanChanged);
}

void SettingWnd::Refresh() {
  const Node& list = *listRoot_;
  list.Get<Switcher>("VibrateBtn").SetIsOn(Records().Vibrate());
  list.Get<Switcher>("SoundEfBtn").SetIsOn(Records().SoundEffect());
  list.Get<Switcher>("CameraShakeBtn").SetIsOn(Records().CameraShake());
  list.Get<Switcher>("VisualBtn").SetIsOn(Records().VisualEffect());
  list.Get<Switcher>("LineMoveBtn").SetIsOn(Records().LineMove());
  list.Get<Text>("ShowLan").SetText(LanguageManager::GetNatvieLangName(LanguageManager::UsedLanguage()));
  list.Get("VibrateBtn").SetActive(!MyUtils::IsPad());
  list.Get("UmpBtn").SetActive(IsInConsentRegion());
}

void SettingWnd::OnLanChanged() {
  Refresh();
  // The debug button switches languages too, which is no reason to leave the page.
  if (GetNode().Get("LanguageRoot").ActiveSelf()) OnBackBtnClick();
}

void SettingWnd::OnBackBtnClick() {
  if (Node* panel = OpenPanel()) {
    panel->SetActive(false);
  } else if (MainWnd* home = MainWnd::Find()) {
    home->OnSettingPageHide();
  }
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

Node* SettingWnd::OpenPanel() const {
  for (const Ref<Node>& panel : panels_) {
    if (panel && panel->ActiveSelf()) return panel.Get();
  }
  return nullptr;
}

// Panels also hide themselves.
void SettingWnd::LateUpdate() { listRoot_->SetActive(!OpenPanel()); }

void SettingWnd::OnDisable() {
  while (Node* panel = OpenPanel()) panel->SetActive(false);
}

}  // namespace lanefall::inline screens
