#include "core/util/fps_util.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline core {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kLinesToAScreen = 50;
constexpr int kTopLayer = 1000;

}  // namespace

LANEFALL_COMPONENT(FPSUtil);

void FPSUtil::OnEnable() {
  // A top node of its own, so that it is measured in pixels wherever this component is.
  Node& node = Node::Create("FPS");
  node.KeepAcrossScenes();
  node.AddComponent<Canvas>().SetSortingLayer(kTopLayer);
  label_ = node.AddComponent<Text>();
  label_->SetAlignment({0, 0});
}

void FPSUtil::Update() {
  frameTime_ = Lerp(frameTime_, Shared<Clock>().UnscaledDeltaTime(), kSmoothing);
  if (!label_ || frameTime_ <= 0) return;
  label_->SetFontSize(Engine::Current().ScreenSize().y / kLinesToAScreen);
  label_->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", frameTime_ * 1000, 1 / frameTime_));
}

void FPSUtil::OnDisable() {
  if (label_) label_->GetNode().Destroy();
}

}  // namespace lanefall::inline core
