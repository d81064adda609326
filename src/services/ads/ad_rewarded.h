#pragma once

#include <concepts>
#include <functional>

#include "engine/base/ref.h"
#include "services/analytics/ad_analtic_data.h"

namespace lanefall::inline services {

// Why an ad is asked for. It has no effect on what is shown.
enum class AdType {
  UnlockSong,
  Revive,
  NoEnoughCoin,
  UnlockSkin,
  ReusltAd,
  AdHp,
  AddCustomMusic,
  AddCoin,
  ForAdv,
  stayadi,
};

// What a grant found when its reward came.
enum class Granted {
  // It gave its song, skin, coins or prop, and reported it.
  Given,
  // The song or skin is the player's already, by an earlier ad's reward or by coins: it gives and reports
  // nothing, but the player who waits for it is taken on all the same.
  Owned,
  // Nothing is left to give: the day's coins are paid, or another ad took the offer since.
  Nothing,
};

// What a rewarded ad was watched for: a song, a skin, coins, a prop. It is granted when the reward comes,
// whatever has become of the window that asked for it, so it holds values, never the window. It is handed the
// record of its own request, for its reports. Only a reward that it answers `Given` is reported.
using AdGrant = std::function<Granted(const AdAnalticData& request)>;

// Whoever asks for a rewarded ad, and takes the player on once it has paid: starts the round, wears the skin,
// redraws. `latest` says whether the reward answers the last rewarded request the player made, which they
// may still be waiting on; a late reward of an earlier one leaves the player where they are.
class IAdRewarded {
 public:
  // Called at most once for a request, after its grant: a request that earns nothing gets no call, nor does
  // one whose item is the player's already unless it is the latest.
  virtual void OnAdRewarded(bool latest) = 0;

 protected:
  ~IAdRewarded() = default;
};

// Whoever asks for ads for one thing after another, such as the skins of a shop, and names the thing with
// each request. A reward may come after its ad was closed and the next thing asked for, so it is answered
// with the `item` of its own request, never with the one asked for last.
class IAdRewardedItem {
 public:
  // Called at most once for a request, as above.
  virtual void OnAdRewarded(bool latest, int item) = 0;

 protected:
  ~IAdRewardedItem() = default;
};

// One rewarded request: its grant, a weak handle to its requester, and the record of its request, kept with
// its ad. Pass `this` of a window, item or component that implements `IAdRewarded`, or `{this, item}` for one
// that implements `IAdRewardedItem`, with the grant after it. A requester that is gone when the reward
// arrives is not called; the grant is given all the same. With neither, the reward pays nothing.
class AdRequester {
 public:
  AdRequester() = default;
  template <std::derived_from<IAdRewarded> T>
  AdRequester(T* requester, AdGrant grant = {}) : grant_(std::move(grant)), rewarded_(requester, requester) {}
  template <std::derived_from<IAdRewardedItem> T>
  AdRequester(T* requester, int item, AdGrant grant = {})
      : grant_(std::move(grant)), rewardedItem_(requester, requester), item_(item) {}

  // Whether a reward would still pay anything: the request has its grant, or its requester is still there.
  bool PaysAnything() const { return grant_ || rewarded_ || rewardedItem_; }
  // The record of the request as it was asked for; later requests do not change it.
  const AdAnalticData& Request() const { return request_; }
  void SetRequest(const AdAnalticData& request) { request_ = request; }

  // Gives the grant, and tells the requester, if it is still there, when the grant gave, or when it found its
  // item the player's already and the player may be waiting for it (`latest`): they watched the ad to its
  // end, and are taken on as a paying reward would take them. Answers whether anything was given: whether the
  // grant gave, or with no grant, whether a requester was there to take the reward.
  bool Reward(bool latest) const {
    const Granted granted =
        grant_ ? grant_(request_) : (rewarded_ || rewardedItem_ ? Granted::Given : Granted::Nothing);
    if (granted == Granted::Nothing || (granted == Granted::Owned && !latest)) return false;
    if (IAdRewarded* requester = rewarded_.Get()) requester->OnAdRewarded(latest);
    if (IAdRewardedItem* requester = rewardedItem_.Get()) requester->OnAdRewarded(latest, item_);
    return granted == Granted::Given;
  }

 private:
  AdGrant grant_;
  Ref<IAdRewarded> rewarded_;
  Ref<IAdRewardedItem> rewardedItem_;
  int item_ = 0;
  AdAnalticData request_;
};

}  // namespace lanefall::inline services
