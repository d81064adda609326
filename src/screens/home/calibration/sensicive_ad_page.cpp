/*
 * Keeps one working value, nowValue_, and redraws the figure and the marked choice whenever it
 * changes. Presets and the stored value go through RefreshSlider, which keeps them exactly and
 * moves the slider to match; a drag comes in through OnSliderChanged, which derives the value from
 * the position. The records are written only on OK, so enabling the page again drops a choice that
 * was not confirmed.
 */
#include "screens/home/calibration/sensicive_ad_page.h"

#include <algorithm>
#include <array>

#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/text.h"
#include "ui/widgets/switcher.h"

namespace lanefall::inline screens {
namespace {

struct Preset {
  std::string_view button;
  int configEntry;

  float Value() const { return ConfigValue(configEntry); }
};

constexpr Preset kLow{"LowBtn", ConfigEntry::kSensitivityLow};
constexpr Preset kMed{"MedBtn", ConfigEntry::kSensitivityMedium};
constexpr Preset kHigh{"HighBtn", ConfigEntry::kSensitivityHigh};
constexpr std::array kPresets{kLow, kMed, kHigh};
constexpr std::string_view kCustom = "CustomBtn";

// A slider position of 0.5 gives a value of 0.015, which is shown as 15.00.
constexpr float kValuePerSliderUnit = 0.03f;
constexpr float kShownPerValue = 1000;

}  // namespace

LANEFALL_COMPONENT(SensiciveAdPage);

void SensiciveAdPage::Configure(Fields& fields) {
  fields.Read("place", pos_);
  // OnCreate binds to this button without a check, so the fields must be read before it runs.
  if (!fields.Read("okBtn", okBtn_)) fields.Complain("SensiciveAdPage needs an okBtn");
}

void SensiciveAdPage::OnCreate() {
  GetNode().Get<Button>(kLow.button).onClick.Bind(this, &SensiciveAdPage::OnLowBtnClick);
  GetNode().Get<Button>(kMed.button).onClick.Bind(this, &SensiciveAdPage::OnMedBtnClick);
  GetNode().Get<Button>(kHigh.button).onClick.Bind(this, &SensiciveAdPage::OnHighBtnClick);
  GetNode().Get<Slider>("Slider").onValueChanged.Bind(this, &SensiciveAdPage::OnSliderChanged);
  okBtn_->onClick.Bind(this, &SensiciveAdPage::OnOkBtnClick);
}

void SensiciveAdPage::OnEnable() {
  RefreshUI();
  if (pos_ == 0) banner_.Show();
}

void SensiciveAdPage::RefreshUI() {
  RefreshSlider(RecordDataMgr::Instance().GetRecordDataFloat(RecordKey::kSensitiveSetting, 0, kMed.Value()));
}

void SensiciveAdPage::OnLowBtnClick() { RefreshSlider(kLow.Value()); }
void SensiciveAdPage::OnMedBtnClick() { RefreshSlider(kMed.Value()); }
void SensiciveAdPage::OnHighBtnClick() { RefreshSlider(kHigh.Value()); }

void SensiciveAdPage::RefreshSlider(float value) {
  nowValue_ = value;
  // Read back from the slider, a preset would be rounded into a custom value.
  GetNode().Get<Slider>("Slider").SetValueWithoutNotify(value / kValuePerSliderUnit);
  // The comparison is exact, so a stored value counts as a preset only while it equals the
  // configured number to the last bit. If the configuration changes, a value saved from the old
  // preset is marked as custom.
  const auto preset = std::ranges::find(kPresets, value, &Preset::Value);
  Show(preset == kPresets.end() ? kCustom : preset->button);
}

void SensiciveAdPage::OnSliderChanged(float position) {
  nowValue_ = position * kValuePerSliderUnit;
  Show(kCustom);
}

// The children of Choices are matched by node name, so each name must stay equal to its preset's
// button or to kCustom, and each child needs a Switcher. All are set each time, which clears the
// former mark.
void SensiciveAdPage::Show(std::string_view marked) {
  GetNode().Get<Text>("SliderTxt").SetText(fmt::format("{:.2f}", nowValue_ * kShownPerValue));
  for (const Node* choice : GetNode().Get("Choices").Children())
    choice->Require<Switcher>().SetIsOn(choice->Name() == marked);
}

void SensiciveAdPage::OnOkBtnClick() {
  RecordDataMgr::Instance().SetRecordDataFloat(RecordKey::kSensitiveSetting, nowValue_);
  if (pos_ == 0) SetActive(false);
}

}  // namespace lanefall::inline screens
