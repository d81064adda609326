/*
 * Runs a repeating beat test and turns the player's adjustments into one stored number. OnEnable
 * loads the offset and starts PlayMusicItem, which sends off the marker and the sound once a
 * cycle, while Update watches each frame for the marker to sink below the line. The buttons and
 * the slider change the offset through SetOffsetValue, which keeps the figure, the slider and the
 * line in step. The records change only in SaveAndHide, and OnDisable gives back the canvas
 * setting and the music.
 */
#include "screens/home/calibration/music_adjustment_page.h"

#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/util/strings.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "play/feedback/vibration.h"
#include "resources/audio_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline screens {
namespace {

// In tap-tile lengths.
constexpr float kLargestOffset = 0.5f;
// One tap changes the shown figure by one in its last place and moves the line by 10 units, so the
// whole range takes 50 taps.
constexpr float kOffsetStep = 0.01f;

// The clip's beat comes this long after its start, as the marker passes this height of the track.
constexpr float kBeatSeconds = 1.333f;
constexpr float kBeatHeight = 398;
constexpr double kCycleSeconds = 4;
constexpr int kBuzzMilliseconds = 45;
// Height to width: on a shorter screen the track would not fit.
constexpr float kNeededShape = 1.77f;

// From 600 with no offset down to 100 with the largest.
float LineHeight(float offset) { return 1000 * (kLargestOffset - offset + 0.1f); }

}  // namespace

LANEFALL_COMPONENT(MusicAdjustmentPage);

void MusicAdjustmentPage::OnCreate() {
  const Node& page = GetNode();
  blackBg_ = page.Get("BlackBg");
  moveItem_ = page.Get("MoveItem");
  lineItem_ = page.Get("LineItem");
  clickEffect_ = page.Get("ClickEffect");

  const auto onTap = [&](const char* button, auto handler) {
    page.Get<Button>(button).onClick.Bind(this, handler);
  };
  onTap("AddDelayBtn", &MusicAdjustmentPage::OnAddDelayBtnClick);
  onTap("ReduceDelayBtn", &MusicAdjustmentPage::OnReduceDelayBtnClick);
  onTap("SaveBtn", &MusicAdjustmentPage::OnSaveBtnClick);
  onTap("SetDefaultBtn", &MusicAdjustmentPage::OnSetDefaultBtnClick);
  onTap("CancelBtn", &MusicAdjustmentPage::OnCancelBtnClick);
  onTap("BackBtn", &MusicAdjustmentPage::OnBackBtnClick);
  page.Get<Slider>("ValueSlider").onValueChanged.Bind(this, &MusicAdjustmentPage::SliderValueChanged);

  LanguageManager::LanguageChanged().Bind(this, &MusicAdjustmentPage::ShowDescription);
  ShowDescription();
}

// A screen of 1536 by 2048 is matched by height, since 2048 is less than 1.77 * 1536, about 2719.
// One of 1080 by 1920 is not, since 1920 is more than about 1912. Update calls this too, so a
// change of the screen's shape is followed while the page is open.
void MusicAdjustmentPage::FitCanvas() {
  const Vec2 screen = Engine::Current().ScreenSize();
  matchesHeight_ = screen.y < kNeededShape * screen.x;
  UIRoot::Instance().IpadMatchForWin(ECanvasLayer::Main, matchesHeight_);
}

void MusicAdjustmentPage::OnEnable() {
  FitCanvas();
  Init();
}

void MusicAdjustmentPage::Init() {
  SetOffsetValue(RecordDataMgr::Instance().GetRecordDataFloat(RecordKey::kMusicAdjustOffset));
  AudioMgr::Instance().StopBGMMusic();
  StartRoutine(PlayMusicItem());
}

void MusicAdjustmentPage::OnDisable() {
  UIRoot* root = UIRoot::Find();
  if (root && matchesHeight_) root->IpadMatchForWin(ECanvasLayer::Main, false);
  Restart();
}

void MusicAdjustmentPage::Restart() {
  fall_.Kill();
  if (AudioMgr* audio = AudioMgr::Find()) {
    audio->ContinueBGMMusic();
    audio->StopFxMuisc();
  }
}

void MusicAdjustmentPage::SetOffsetValue(float offset) {
  adjustOffset_ = std::clamp(offset, 0.0f, kLargestOffset);
  GetNode().Get<Text>("OffsetCount").SetText(fmt::format("{:.2f}", adjustOffset_));
  // A notification would come back through SliderValueChanged into this method. The slider works
  // in the offset's own unit, with no scaling.
  GetNode().Get<Slider>("ValueSlider").SetValueWithoutNotify(adjustOffset_);
  lineItem_->SetAnchoredPosition({0, LineHeight(adjustOffset_)});
}

void MusicAdjustmentPage::OnAddDelayBtnClick() { SetOffsetValue(adjustOffset_ + kOffsetStep); }
void MusicAdjustmentPage::OnReduceDelayBtnClick() { SetOffsetValue(adjustOffset_ - kOffsetStep); }
void MusicAdjustmentPage::OnSetDefaultBtnClick() {
  // The default goes straight to the records; the clamp in SetOffsetValue meets it when Init next
  // reads it.
  SaveAndHide(ConfigValue(ConfigEntry::kDefaultMusicOffset));
}

void MusicAdjustmentPage::SaveAndHide(float offset) {
  RecordDataMgr::Instance().SetRecordDataFloat(RecordKey::kMusicAdjustOffset, offset);
  SetActive(false);
}

void MusicAdjustmentPage::ShowDescription() {
  const std::string unbroken =
      Strings::ReplaceAll(LanguageManager::GetString("adjust_description1"), " ", "\u00A0");
  GetNode().Get<Text>("ResText").SetText(LanguageManager::ValidateText(unbroken));
}

Routine MusicAdjustmentPage::PlayMusicItem() {
  const float top = blackBg_->Size().y;
  // The speed follows from the track's height, so that the marker passes the beat height on time
  // on any track taller than that. With a top of 1398 it falls 1000 units in 1.333 s, about 750 a
  // second, and would reach 0 after about 1.86 s, well within the cycle.
  const float speed = (top - kBeatHeight) / kBeatSeconds;
  while (true) {
    clickEffect_->SetActive(false);
    moveItem_->SetAnchoredPosition({0, top});
    moveItem_->SetActive(true);
    fall_ = TweenMoveY(*moveItem_, 0, top / speed).SetEase(Ease::Linear);
    AudioMgr::Instance().PlaySoundFx(Sound::kCalibrationBeat);
    co_await Seconds(kCycleSeconds);
  }
}

void MusicAdjustmentPage::Update() {
  FitCanvas();
  const float underLine = lineItem_->AnchoredPosition().y - lineItem_->Size().y / 2;
  // A hidden marker has already been caught, so the effect and the buzz come once a cycle. The
  // effect then stays until PlayMusicItem hides it for the next fall.
  if (!moveItem_->ActiveSelf() || moveItem_->AnchoredPosition().y >= underLine) return;
  fall_.Kill();
  moveItem_->SetActive(false);
  clickEffect_->SetActive(true);
  Vibration::Vibrate(kBuzzMilliseconds);
}

}  // namespace lanefall::inline screens
