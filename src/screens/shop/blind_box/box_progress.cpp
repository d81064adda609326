/*
 * Lights star places by their order in the row and fills the bar between them.
 */
#include "screens/shop/blind_box/box_progress.h"

#include "engine/scene/node.h"
#include "engine/toolkit/image.h"

namespace lanefall::inline screens {
namespace {

constexpr float kBarPerStar = 0.33f;

}  // namespace

void ShowStarRow(const Node& row, int stars) {
  for (const Node* place : row.Children()) place->Get("Won").SetActive(place->SiblingIndex() < stars);
}

void ShowBoxProgress(const Node& progress, int stars) {
  ShowStarRow(progress.Get("StarList"), stars);
  // One star gives 0 and four give 0.99; none gives -0.33, which the clamp raises to 0.
  progress.Get<Image>("StarSlider").SetFillAmount(Clamp01(static_cast<float>(stars - 1) * kBarPerStar));
}

}  // namespace lanefall::inline screens
