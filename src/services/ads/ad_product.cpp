/*
 * Passes itself to `AdsManager` as the requester with no grant, so whatever the reward gives must
 * come from the handlers of `onFinishCallback`.
 */
#include "services/ads/ad_product.h"

#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "services/ads/ads_manager.h"

namespace lanefall::inline services {

LANEFALL_COMPONENT(AdProduct);

void AdProduct::Configure(Fields& fields) {
  // Without the field, `requestType` keeps its default.
  if (int type = 0; fields.Read("requestType", type)) requestType = static_cast<AdType>(type);
}

void AdProduct::OnStart() { GetNode().Require<Button>().onClick.Bind(this, &AdProduct::OnRequestClick); }

void AdProduct::OnRequestClick() { AdsManager::Instance().ShowRewardAds(requestType, this); }

void AdProduct::OnAdRewarded(bool) { onFinishCallback(requestType); }

}  // namespace lanefall::inline services
