/*
 * Fits the "SafeArea" panel of a canvas to the usable screen by setting its anchors as fractions
 * of the screen size, and passes the resulting notch figures to UIRoot. A second component shifts
 * its node once, at the start, on listed screen sizes.
 */
#include "ui/root/safe_area.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline ui {
namespace {

const ScreenResize::ScreenWithValue kScreenLifts[] = {
    {{720, 1280}, 50}, {{800, 1276}, 20}, {{800, 1216}, 20}, {{1200, 1848}, 0}, {{1200, 1928}, 0}};

}  // namespace

LANEFALL_COMPONENT(SetCanvasBounds);
LANEFALL_COMPONENT(ScreenResize);

ScreenArea UsableArea(ScreenArea safeArea, float screenHeight, int notchHeight) {
  // Heights count up from the bottom edge. On a screen 2400 high, a notch of 90 gives a top of
  // 2310; without one, a safe area at y 60 that is 2200 high gives 2260.
  const float top = notchHeight > 0 ? screenHeight - notchHeight : safeArea.y + safeArea.height;
  return {safeArea.x, 0, safeArea.width, top};
}

void SetCanvasBounds::OnCreate() {
  panel_ = GetNode().Find("SafeArea");
  Update();
}

void SetCanvasBounds::Update() {
  const Device* device = FindShared<Device>();
  const Vec2 screen = Engine::Current().ScreenSize();
  if (!panel_ || screen.x <= 0 || screen.y <= 0) return;
  const ScreenArea area = device ? UsableArea(device->SafeArea(), screen.y, HasNotch() ? GetNotchHeight() : 0)
                                 : ScreenArea{0, 0, screen.x, screen.y};
  UIRoot* root = UIRoot::Find();
  const float bottom = root ? root->bannerHeight : 0;
  // The area starts at y 0, so its height serves as the top edge. The banner raises the lower
  // anchor only.
  panel_->SetAnchors(Vec2(area.x, bottom) / screen, Vec2(area.x + area.width, area.height) / screen);
  if (root) {
    root->notchScale = area.height / screen.y;
    root->notchOffsetY = screen.y - area.height;
  }
}

bool SetCanvasBounds::HasNotch() { return GetNotchHeight() > 0; }

int SetCanvasBounds::GetNotchHeight() {
  const Device* device = FindShared<Device>();
  return device ? device->Facts().notchHeight : 0;
}

void ScreenResize::OnStart() {
  const Vec2 screen = Engine::Current().ScreenSize();
  const auto found = std::ranges::find(kScreenLifts, screen, &ScreenWithValue::screenSize);
  // The size must match exactly. A listed lift of 0 moves nothing, just like an unlisted size.
  if (found != std::end(kScreenLifts)) GetNode().SetY(GetNode().AnchoredPosition().y + found->upValue);
}

}  // namespace lanefall::inline ui
