#include "screens/round/result/star_effect_handler.h"

#include "core/round/game_data_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/layout.h"
#include "engine/tween/tweens.h"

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
  if (!isStart_) StartRoutine(ShowStar(GameDataMgr::Instance().GameStar()));
}

Routine StarEffectHandler::ShowStar(int stars) {
  isStart_ = stars == GameDataMgr::kMostStars;
  if (stars > 1) row_->spacing = isStart_ ? kSpacingOfThree : kSpacingOfTwo;
  for (int i = 0; i < std::ssize(pictures_); ++i) {
    pictures_[i]->SetActive(i < stars);
    pictures_[i]->SetAlpha(1);
  }
  for (int i = 0; i < std::ssize(bursts_); ++i) {
    bursts_[i]->SetActive(i < stars);
    if (i < stars) co_await Seconds(kBurstSeconds);
  }
  co_await Seconds(kHoldSeconds);
  for (const Ref<CanvasGroup>& picture : pictures_) TweenFade(*picture, 0, kFadeSeconds);
  co_await Seconds(kAfterglowSeconds);
  for (const Ref<Node>& burst : bursts_) burst->SetActive(false);
}

void StarEffectHandler::Configure(Fields& fields) {
  fields.Read("hLayoutGroup", row_);
  fields.Read("objList", bursts_);
  fields.Read("obj2List", pictures_);
}

}  // namespace lanefall::inline screens
