#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lanefall::inline services {

// Draws the platform's `HouseAdScreen`: the ad card, the banner, the consent form and the client's test view.
// The ads take turns at praising the game's own features.
class HouseAdView : public Component {
 public:
  // Builds the template "HouseAds" under the UI root.
  static void Create();

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void Refresh();
  void RefreshCard();
  void RefreshBanner();
  void DressCard();

  Ref<Node> card_, banner_;
  int turn_ = 0;
  bool bannerWanted_ = false;
  // How much of the banner has slid in, 0 to 1.
  float bannerShare_ = 0;
  Tween bannerSlide_;
};

}  // namespace lanefall::inline services
