/*
 * Plays the stars as a function of time: `ShowEffect` sets the count and the start, `Update` adds
 * the frame's time, and `ShowStar` works out the whole picture from the seconds passed. Disabling
 * drops the time, which stops the show, and enabling hides what it left behind.
 */
#include "screens/round/result/star_effect_handler.h"

#include "core/round/game_data_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/layout.h"

namespace lanefall::inline screens {
namespace {

constexpr float kSpacingOfTwo = -160, kSpacingOfThree = -60;
constexpr float kBurstSeconds = 0.4f, kHoldSeconds = 0.15f, kFadeSeconds = 0.2f, kAfterglowSeconds = 0.3f;

}  // namespace

LANEFALL_COMPONENT(StarEffectHandler);

void StarEffectHandler::OnEnable() {
  for (const Ref<Node>& burst : bursts_) burst->SetActive(false);
  for (const Ref<CanvasGroup>& picture : pictures_) picture->SetActive(false);
}

void StarEffectHandler::ShowEffect() {
  // `stars_` still holds the last show's count here, so a show of one or two stars can be
  // repeated.
  if (stars_ == GameDataMgr::kMostStars) return;
  stars_ = GameDataMgr::Instance().GameStar();
  if (stars_ > 1) row_->spacing = stars_ == GameDataMgr::kMostStars ? kSpacingOfThree : kSpacingOfTwo;
  elapsed_ = 0;
  ShowStar(0);
}

void StarEffectHandler::Update() {
  // Tests whether a time is set, not whether it is above zero, so a show at 0 seconds still
  // advances.
  if (elapsed_) ShowStar(*elapsed_ += Shared<Clock>().DeltaTime());
}

void StarEffectHandler::ShowStar(float elapsed) {
  // Three stars burst at 0, 0.4 and 0.8 seconds, the pictures fade from 1.35 to 1.55, and the
  // bursts go off at 1.65.
  const float fadeStart = stars_ * kBurstSeconds + kHoldSeconds;
  const bool over = elapsed >= fadeStart + kAfterglowSeconds;
  for (int i = 0; i < std::ssize(pictures_); ++i) {
    pictures_[i]->SetActive(i < stars_);
    pictures_[i]->SetAlpha(1 - InverseLerp(0, kFadeSeconds, elapsed - fadeStart));
  }
  for (int i = 0; i < std::ssize(bursts_); ++i) {
    bursts_[i]->SetActive(!over && i < stars_ && elapsed >= i * kBurstSeconds);
  }
  if (over) elapsed_.reset();
}

void StarEffectHandler::Configure(Fields& fields) {
  fields.Read("hLayoutGroup", row_);
  fields.Read("objList", bursts_);
  fields.Read("obj2List", pictures_);
}

}  // namespace lanefall::inline screens
