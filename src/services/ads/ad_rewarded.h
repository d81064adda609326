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

// A weak handle to a requester: pass `this` of a window, item or component that implements `IAdRewarded`.
// One that is gone when its reward arrives is not called.
class AdRequester : public Ref<IAdRewarded> {
 public:
  AdRequester() = default;
  template <std::derived_from<IAdRewarded> T>
  AdRequester(T* requester) : Ref(requester, requester) {}
};

}  // namespace lanefall::inline services
