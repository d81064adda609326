/*
 * Shows the stored settings as switches and routes each button of the page to its action. The
 * records hold the state: a handler writes there and `Refresh` then draws all switches anew, so
 * that the page keeps no copies. A panel counts as open simply by being active, and the list is
 * shown or hidden to match in `LateUpdate`. The visual effect and the moving line are changed in
 * `ConfirmWnd`, and the page follows them through events of the records.
 */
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

void SettingWnd::OnCreate() {
  const Node& page = GetNode();
  // The roots have to be found before anything else runs, as `Refresh`, `LateUpdate` and the
  // button handlers use them without looking them up.
  listRoot_ = page.Get("ListRoot");
  languageRoot_ = page.Get("LanguageRoot");
  aboutUsRoot_ = page.Get("AboutUsRoot");
  musicAdRoot_ = page.Get("MusicAdRoot");
  sensiciveAdRoot_ = page.Get("SensiciveAdRoot");
  for (const char* label : {"VersionText", "AboutVersion"}) page.Get<Text>(label).SetText(Const::AppVersion);
  BindButtons();
  ListLanguages();
  // `ConfirmWnd` flips these two while this page stays enabled, so `OnEnable` would not bring the
  // switches up to date.
  Records().OnVisualEffectUpdate.Bind(this, &SettingWnd::Refresh);
  Records().OnMoveLineUpdate.Bind(this, &SettingWnd::Refresh);
}

void SettingWnd::BindButtons() {
  // Takes a path below the page's node and a member function without arguments. The name is used
  // only during the call, so a temporary string will do.
  const auto onTap = [this](std::string_view button, void (SettingWnd::*handler)()) {
    GetNode().Get<Button>(button).onClick.Bind(this, handler);
  };
  onTap("VibrateBtn", &SettingWnd::OnVibrateBtnClick);
  onTap("SoundEfBtn", &SettingWnd::OnSoundEfBtnClick);
  onTap("CameraShakeBtn", &SettingWnd::OnCameraShakeBtnClick);
  onTap("VisualBtn", &SettingWnd::OnVisualEffectBtnClick);
  onTap("LineMoveBtn", &SettingWnd::OnLineMoveClick);
  onTap("LanguageBtn", &SettingWnd::OnLanguageBtnClick);
  onTap("AboutUsBtn", &SettingWnd::OnAboutUsBtnClick);
  onTap("MusicAdjustBtn", &SettingWnd::OnMusicAdjustBtnClick);
  onTap("SensitiveBtn", &SettingWnd::OnSensitiveBtnClick);
  onTap("RatingUsBtn", &SettingWnd::OnRatingUsBtnClick);
  onTap("UmpBtn", &SettingWnd::OnUmpBtnClick);
  onTap("PolicyBtn", &SettingWnd::OnPolicyBtnClick);
  onTap("ServiceBtn", &SettingWnd::OnServiceBtnClick);
  // The back buttons share one name, so the path has to start at the panel's root. One handler
  // serves them all, because it finds out itself what is open.
  for (const char* root : {"ListRoot", "LanguageRoot", "AboutUsRoot", "SensiciveAdRoot"})
    onTap(fmt::format("{}/Header/BackBtn", root), &SettingWnd::OnBackBtnClick);
}

// Makes one row for each language from a prototype that is already in the scene, and puts it
// beside the prototype. The name and the native name are read with the same index, so both tables
// need the same order and at least `kLanguageCount` entries.
void SettingWnd::ListLanguages() {
  const Node& prototype = GetNode().Get("LanguageItem");
  for (int i = 0; i < kLanguageCount; ++i) {
    Node& row = prototype.Clone(prototype.Parent());
    row.SetName(LanguageManager::languageNames[i]);
    // Set explicitly, so that a row shows even when it was copied from a hidden prototype.
    row.SetActive(true);
    row.Require<LanguageItem>().Init(LanguageManager::languageNativeNames[i]);
  }
  LanguageManager::LanguageChanged().Bind(this, &SettingWnd::OnLanChanged);
}

// Only reads, so it can be called at any time after `OnCreate`. The vibration switch is left out
// on a tablet, and the consent button outside the consent region.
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

void SettingWnd::OnVibrateBtnClick() {
  // The record is written first, since `Refresh` takes the switch's position from it. The next two
  // handlers work the same way.
  Records().SetVibrate(!Records().Vibrate());
  Refresh();
}

void SettingWnd::OnSoundEfBtnClick() {
  Records().SetSoundEffect(!Records().SoundEffect());
  Refresh();
}

void SettingWnd::OnCameraShakeBtnClick() {
  Records().SetCameraShake(!Records().CameraShake());
  Refresh();
}

// Nothing is stored here: the switch keeps its position until the player agrees in the window.
void SettingWnd::OnVisualEffectBtnClick() { GlobalFunc::OpenWnd<ConfirmWnd>(ConfirmType::visualEffect); }
void SettingWnd::OnLineMoveClick() { GlobalFunc::OpenWnd<ConfirmWnd>(ConfirmType::lineMove); }

void SettingWnd::OnRatingUsBtnClick() { GlobalFunc::OpenWnd<RateWnd>(); }
void SettingWnd::OnUmpBtnClick() { ShowConsentForm(); }
void SettingWnd::OnPolicyBtnClick() { Shared<Device>().OpenUrl(Shared<Addresses>().privacyPage); }
void SettingWnd::OnServiceBtnClick() { Shared<Device>().OpenUrl(Shared<Addresses>().contactPage); }

void SettingWnd::OnLanChanged() {
  Refresh();
  // The debug button switches languages too, which is no reason to leave the page.
  if (languageRoot_->ActiveSelf()) OnBackBtnClick();
}

// Goes back one level: from an open panel to the list, or from the list to the home window. With
// the language panel open, for example, the first tap closes it and a second one leaves the
// settings.
void SettingWnd::OnBackBtnClick() {
  if (Node* panel = OpenPanel()) {
    panel->SetActive(false);
  } else if (MainWnd* home = MainWnd::Find()) {
    home->OnSettingPageHide();
  }
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
}

Node* SettingWnd::OpenPanel() const {
  for (const Ref<Node>& panel : {aboutUsRoot_, languageRoot_, musicAdRoot_, sensiciveAdRoot_}) {
    // The first active panel in this order wins. The null check lets a root that was not found
    // count as closed.
    if (panel && panel->ActiveSelf()) return panel.Get();
  }
  return nullptr;
}

// Panels also hide themselves.
void SettingWnd::LateUpdate() { listRoot_->SetActive(!OpenPanel()); }

// Closes panels until none is active, so that the page starts on its list the next time. Each pass
// switches one off, which ends the loop.
void SettingWnd::OnDisable() {
  while (Node* panel = OpenPanel()) panel->SetActive(false);
}

}  // namespace lanefall::inline screens
