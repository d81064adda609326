#pragma once

#include <concepts>

#include "engine/base/ref.h"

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

// Whoever asks for a rewarded ad, and grants the reward.
class IAdRewarded {
 public:
  // Called at most once for a request, and only with true: a request that earns nothing gets no call.
  virtual void OnAdRewarded(bool rewarded) = 0;

 protected:
  ~IAdRewarded() = default;
};

// Whoever asks for ads for one thing after another, such as the skins of a shop, and names the thing with
// each request. A reward may come after its ad was closed and the next thing asked for, so it is granted for
// the `item` of its own request, never for the one asked for last.
class IAdRewardedItem {
 public:
  // Called at most once for a request, and only with true, as above.
  virtual void OnAdRewarded(bool rewarded, int item) = 0;

 protected:
  ~IAdRewardedItem() = default;
};

// A weak handle to a requester, and what its request is for: pass `this` of a window, item or component that
// implements `IAdRewarded`, or `{this, item}` for one that implements `IAdRewardedItem`. One that is gone
// when its reward arrives is not called.
class AdRequester {
 public:
  AdRequester() = default;
  template <std::derived_from<IAdRewarded> T>
  AdRequester(T* requester) : rewarded_(requester, requester) {}
  template <std::derived_from<IAdRewardedItem> T>
  AdRequester(T* requester, int item) : rewardedItem_(requester, requester), item_(item) {}

  // The requester is still there.
  explicit operator bool() const { return rewarded_ || rewardedItem_; }
  // Grants the reward of this request, if the requester is still there.
  void Reward() const {
    if (IAdRewarded* requester = rewarded_.Get()) requester->OnAdRewarded(true);
    if (IAdRewardedItem* requester = rewardedItem_.Get()) requester->OnAdRewarded(true, item_);
  }

 private:
  Ref<IAdRewarded> rewarded_;
  Ref<IAdRewardedItem> rewardedItem_;
  int item_ = 0;
};

}  // namespace lanefall::inline services
