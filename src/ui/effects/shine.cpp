/*
 * Builds a moving streak of light as a mesh that is already cut to a rounded rectangle. `Update`
 * turns a looping time into `progress_`, and `BuildMesh` places the streak from that, row by row
 * from the bottom.
 */
#include "ui/effects/shine.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"

namespace lanefall::inline ui {
namespace {

// The streak is a stack of thin bands, each cut to the width of the outline at its height.
constexpr int kBands = 20;
constexpr int kPointsAcross = 3;
constexpr float kHalfWidth = 56;
constexpr float kSlant = 0.5f;

}  // namespace

LANEFALL_COMPONENT(Shine);

void Shine::Configure(Fields& fields) {
  Graphic::Configure(fields);
  fields.Read("radius", radius_);
  fields.Read("seconds", seconds_);
  fields.Read("period", period_);
  // With a period of 0.5 and a crossing of 0.7, the crossing would start at -0.2 and the streak
  // would appear already part of the way over.
  period_ = std::max(period_, seconds_);
}

void Shine::Update() {
  time_ = std::fmod(time_ + Shared<Clock>().UnscaledDeltaTime(), period_);
  // The crossing takes the end of each period: by default the streak rests for 2.3 seconds, then
  // crosses in 0.7.
  Change(progress_, InverseLerp(period_ - seconds_, period_, time_));
}

void Shine::BuildMesh(Mesh& mesh) {
  if (progress_ == 0) return;
  const Rect rect = GetNode().LocalRect();
  const float radius = std::min({radius_, rect.Width() / 2, rect.Height() / 2});
  // Both ends lie wholly outside the rectangle. For one 200 by 80 from x = 0, the foot runs from
  // -96 to 256.
  const float foot =
      Lerp(rect.min.x - kHalfWidth - kSlant * rect.Height(), rect.max.x + kHalfWidth, progress_);
  for (int row = 0; row <= kBands; ++row) {
    const float rise = rect.Height() * row / kBands;
    const float intoCorner = std::max(radius - std::min(rise, rect.Height() - rise), 0.0f);
    // How far the rounded corner cuts in at this height. With radius 40, it is 40 at the bottom
    // edge, about 5.4 at a rise of 20, and 0 from 40.
    const float inset = radius - std::sqrt(std::max(radius * radius - intoCorner * intoCorner, 0.0f));
    const float middle = foot + kSlant * rise;
    for (int point = 0; point < kPointsAcross; ++point) {
      const float x =
          std::min(std::max(middle + (point - 1) * kHalfWidth, rect.min.x + inset), rect.max.x - inset);
      // Uses `x` after clamping, so a point pushed back to the outline gets the light of where it
      // now stands.
      const Color light = kWhite.WithAlpha(Clamp01(1 - std::abs(x - middle) / kHalfWidth));
      const std::uint32_t index = mesh.AddVertex({{x, rect.min.y + rise}, {}, light});
      if (row == 0 || point == 0) continue;
      mesh.AddTriangle(index, index - 1, index - kPointsAcross);
      mesh.AddTriangle(index - 1, index - kPointsAcross - 1, index - kPointsAcross);
    }
  }
}

}  // namespace lanefall::inline ui
