#pragma once

#include "ui/item/ui_item.h"

namespace lanefall::inline engine {
class Text;
}

namespace lanefall::inline ui {

// The player's coins, stars and crowns, along the top left of its parent. It follows the records by itself.
// A window makes its own with `AddItem<UIResourceBar>(parent, count)`.
class UIResourceBar final : public UIItem {
 public:
  // Shows the first `count` counters.
  explicit UIResourceBar(Node* parent, int count = kDefaultTypeCount);
  // Without `useCanvas` it is drawn over its whole layer, not in its place in its parent's canvas.
  UIResourceBar(Node* parent, bool useCanvas);

  std::string PrefabName() const override { return "UIResourceBar"; }

  void RefreshUI();
  void OnCoinUpdate(int coins);
  void OnStarUpdate(int stars);
  void OnCrownUpdate(int crowns);
  // Counts a tap on the coins or the stars; a quick run of ten asks for the debug window.
  void OnDebugBtnClick();

  // The coin's icon, for coins to fly to.
  Ref<Node> coinTextImage;

 private:
  void OnOpen() override;
  void OnShow() override;
  void OnClose() override;

  Ref<Text> coinText_, starText_, crownText_;
  int clickCount_ = 0;
  double lastClickTime_ = 0;
};

}  // namespace lanefall::inline ui
