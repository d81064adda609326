/*
 * Runs the loading screen: activation resets it, picks the start-up or the song look, and starts
 * the progress bar. From then on the bar is moved both by its own routine and by callers of
 * `ShowProcess`, which share `processNum_`. For a song, a guide picture, looping tips and a banner
 * are added. `HideWithAlpha` ends the screen, by a fade or at once, and `OnHide` stops the banner
 * and the tweens and makes the window opaque again for its next use.
 */
#include "screens/home/loading/loading_wnd.h"

#include "core/language/languages.h"
#include "core/records/record_keys.h"
#include "core/tables/tip_data.h"
#include "core/util/strings.h"
#include "engine/base/random.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tweens.h"
#include "play/level/level_manager.h"
#include "resources/audio_mgr.h"
#include "resources/resource_manager.h"
#include "resources/sounds.h"
#include "screens/home/loading/headphone_notice.h"
#include "ui/root/ui_root.h"
#include "ui/text/localization_text.h"

namespace lanefall::inline screens {
namespace {

// The bar's own pace.
constexpr float kStep = 0.05f, kStepSeconds = 0.05f;
// Steps do not add up exactly.
constexpr float kRounding = 1e-4f;

constexpr float kTipStays = 5, kTipFadeOut = 0.8f, kTipFadeIn = 0.5f;
constexpr float kFadeOut = 0.5f;

struct GuidePlace {
  float y, size;
};
constexpr GuidePlace kWithOneText{-825, 1024}, kWithTwoTexts{-750, 1065};

}  // namespace

// It has to hide whatever is behind it from its first frame.
LoadingWnd::LoadingWnd() { easeIn = false; }

void LoadingWnd::OnOpen(const WindowArg&) {
  group_ = mWndObject->Require<CanvasGroup>();
  Get<Button>("BackBtn").onClick.Bind(this, &LoadingWnd::OnBackBtnClick);
}

void LoadingWnd::OnActive() {
  Window::OnActive();
  if (UIResourceBar* bar = UIRoot::Instance().ResourceBar()) bar->Hide();
  // A fade still going would go on lowering the alpha and then hide the window again.
  fadeOut_.Kill();
  group_->SetAlpha(1);
  group_->SetBlocksRaycasts(true);
  // This writes to `Tip2`, which the tips use as well, so it must come before `StartTips`. With no
  // tips, the notice stays.
  ShowNotice();

  const bool startUp = std::exchange(firstEnter_, false);
  Get("BGLogin").SetActive(startUp);
  Get("BGLoading").SetActive(!startUp);
  Get("Tip2/Tip1").SetActive(!startUp);
  if (!startUp) {
    ShowGuide();
    StartTips();
    banner_.Show();
  }

  // Left at its old value, this would make `ShowProcess` ignore each smaller step of the new run.
  processNum_ = 0;
  progress_.Stop();
  progress_ = StartRoutine(RunProgress());
}

void LoadingWnd::OnHide() {
  banner_.Hide();
  tips_.Kill();
  fadeOut_.Kill();
  // It may next be shown under a notice, and is not activated then.
  group_->SetAlpha(1);
  group_->SetBlocksRaycasts(true);
}

void LoadingWnd::HideWithAlpha() {
  banner_.Hide();
  // A second call leaves a running fade alone, so the window is still hidden half a second after
  // the first.
  if (!Visible() || fadeOut_.Playing()) return;
  if (Get("BGLogin").ActiveSelf()) return Hide();
  // The round has begun behind it, and is the one to be touched.
  group_->SetBlocksRaycasts(false);
  fadeOut_ = TweenFade(*group_, 0, kFadeOut).SetUnscaled().OnComplete(this, &LoadingWnd::Hide);
}

void LoadingWnd::OnBackBtnClick() {
  GlobalFunc::ShowNativeAd("songloading");
  AudioMgr::Instance().PlaySoundFx(Sound::kTap);
  LevelManager::Instance().BackToHomeScene();
}

void LoadingWnd::ShowProcess(float percent) {
  if (!mWndObject || percent < processNum_) return;
  processNum_ = std::min(percent, 1.0f);
  // Without the addition, a value a hair below 0.35 would show as 34%; with it, 35%.
  Get<Text>("Process").SetText(fmt::format("{}%", static_cast<int>((processNum_ + kRounding) * 100)));
  Get<Slider>("Slider").SetValue(processNum_);
}

// Leaves the last step to whoever is loading.
Routine LoadingWnd::RunProgress() {
  // Each step starts from `processNum_`, so the bar goes on from what a loader has reported: after
  // 0.5 comes 0.55. At 0.95 the next step would be 1, which ends the loop.
  for (float next = 0; next < 1 - kRounding; next = processNum_ + kStep) {
    ShowProcess(next);
    co_await Seconds(kStepSeconds);
  }
}

void LoadingWnd::ShowNotice() {
  const std::string language = Shared<Preferences>().GetString(RecordKey::kUsedLanguage, SystemLanguage());
  SetPlainText(Get<Text>("Tip2"), HeadphoneNotice(language));
}

void LoadingWnd::ShowGuide() {
  const auto guides = GuideTipManager::Instance().GetAllItem();
  Image& picture = Get<Image>("LoadingGuide");
  picture.SetActive(!guides.empty());
  if (guides.empty()) return;
  const GuideTipData& guide = Shared<Random>().Pick(guides);
  // If the sprite does not load, the picture keeps the one it had.
  if (auto sprite = ResourceManager::Instance().Load<SpritePtr>(ResType::tex, guide.GuideRes))
    picture.SetSprite(std::move(sprite));

  // `a,b` fills two texts; a third key would be ignored.
  const auto keys = Strings::Split(guide.TipKey, ',');
  const bool twoTexts = keys.size() > 1;
  Get("GuideTip").SetActive(!twoTexts);
  Get("GuideTip2").SetActive(twoTexts);
  if (twoTexts) {
    SetLocalizedText(Get<Text>("GuideTip2"), keys[0]);
    SetLocalizedText(Get<Text>("GuideTip3"), keys[1]);
  } else {
    SetLocalizedText(Get<Text>("GuideTip"), guide.TipKey);
  }
  const GuidePlace place = twoTexts ? kWithTwoTexts : kWithOneText;
  picture.GetNode().SetY(place.y);
  picture.GetNode().SetSize(Vec2(place.size));
}

void LoadingWnd::StartTips() {
  tips_.Kill();
  CanvasGroup& tip = Get<CanvasGroup>("Tip2");
  tip.SetAlpha(1);
  const int count = TipDataManager::Instance().GetAllCount();
  if (count == 0) return;
  ShowTip(Shared<Random>().Range(0, count));
  // One round takes 5 + 0.8 + 0.5 = 6.3 seconds, and the text is changed while it is faded out.
  tips_ = Sequence(this)
              .AppendInterval(kTipStays)
              .Append(TweenFade(tip, 0, kTipFadeOut))
              .AppendCallback([this] { ShowTip(NextTipIndex()); })
              .Append(TweenFade(tip, 1, kTipFadeIn))
              .SetLoops(kForever);
}

void LoadingWnd::ShowTip(int index) {
  const auto tips = TipDataManager::Instance().GetAllItem();
  if (index >= std::ssize(tips)) return;
  lastTipIndex_ = index;
  SetLocalizedText(Get<Text>("Tip2"), tips[index].TipsKey);
}

// Any but the last one; in test mode, the one after it.
int LoadingWnd::NextTipIndex() const {
  const int count = TipDataManager::Instance().GetAllCount();
  if (count < 2) return 0;
  // With 5 tips and the last at 3, the offsets 1 to 4 give 4, 0, 1 and 2, so 3 cannot come twice
  // in a row.
  return (lastTipIndex_ + (Launch::Instance().testMode ? 1 : Shared<Random>().Range(1, count))) % count;
}

}  // namespace lanefall::inline screens
