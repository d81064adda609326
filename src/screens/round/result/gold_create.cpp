/*
 * Scatters copies of a model coin round their parent's origin, then throws each one outwards and
 * on to the coin counter of the open result window. ShowStarAction can be called again, as it
 * first destroys the copies of the burst before.
 */
#include "screens/round/result/gold_create.h"

#include <cmath>

#include "core/game_log.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "resources/audio_mgr.h"
#include "screens/round/result/result_wnd.h"
#include "ui/root/ui_resource_bar.h"

namespace lanefall::inline screens {
namespace {

constexpr int kCoins = 10;
constexpr float kSmallestScale = 2, kLargestScale = 2.5f;
constexpr float kShortestThrow = 150, kLongestThrow = 250;
constexpr float kThrowSeconds = 0.3f, kShrinkSeconds = 0.5f, kFlightSeconds = 0.5f;

// (3, 4) has length 5 and gives (0.6, 0.8). An offset of almost no length gives zero instead of a
// division by it, and such a coin skips the outward throw.
Vec2 Direction(Vec2 offset) {
  constexpr float kNoLength = 0.00001f;
  const float length = std::hypot(offset.x, offset.y);
  return length > kNoLength ? offset / length : Vec2{};
}

void Throw(Node& coin, float distance, Vec2 target) {
  const Vec2 start = coin.AnchoredPosition();
  coin.SetActive(true);
  TweenScale(coin, 1, kShrinkSeconds).SetEase(Ease::Linear);
  // The shrinking runs beside this sequence: a coin is thrown for 0.3 s, flies for 0.5 s, and
  // reaches its normal scale 0.2 s into the flight.
  Sequence(&coin)
      .Append(TweenMove(coin, start + Direction(start) * distance, kThrowSeconds).SetEase(Ease::Linear))
      .Append(TweenWorldMove(coin, target, kFlightSeconds).SetEase(Ease::Linear))
      .AppendCallback([&coin] { coin.SetActive(false); });
}

}  // namespace

LANEFALL_COMPONENT(GoldCreate);

void GoldCreate::OnStart() {
  ShowStarAction();
  AudioMgr::Instance().PlayOverlappingFx(Sound::kCoinsReceived);
}

void GoldCreate::ShowStarAction() {
  for (const Ref<Node>& coin : std::exchange(coins_, {})) coin->Destroy();

  Random scatter(Shared<Clock>().FrameCount());
  for (int i = 0; i < kCoins; ++i) {
    Node& coin = targetPos_->Clone(root_.Get());
    coin.SetScale(targetPos_->Scale() * scatter.Range(kSmallestScale, kLargestScale));
    // This tiny offset serves to pick the direction: from (0.6, 0.8) a throw of 200 ends at
    // (120.6, 160.8).
    coin.SetAnchoredPosition({scatter.Range(-1.0f, 1.0f), scatter.Range(-1.0f, 1.0f)});
    coins_.emplace_back(coin);
  }

  const ResultWnd* result = ResultWnd::Find();
  if (!result) return GameLog::Error("奖励页问题： the result window is closed");
  const Vec2 counter = result->resBar->coinTextImage->WorldPosition();
  for (const Ref<Node>& coin : coins_) Throw(*coin, scatter.Range(kShortestThrow, kLongestThrow), counter);
}

void GoldCreate::Configure(Fields& fields) {
  fields.Read("targetPos", targetPos_);
  fields.Read("root", root_);
}

}  // namespace lanefall::inline screens
