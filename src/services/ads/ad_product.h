#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "services/ads/ad_rewarded.h"

namespace lanefall::inline services {

// Makes the button on its node ask for a rewarded ad. In a template, `requestType` is the `AdType`'s number.
class AdProduct : public Component, public IAdRewarded {
 public:
  void Configure(Fields& fields) override;
  void OnAdRewarded(bool latest) override;

  AdType requestType = AdType::UnlockSong;
  Event<AdType> onFinishCallback;

 protected:
  void OnStart() override;

 private:
  void OnRequestClick();
};

}  // namespace lanefall::inline services
