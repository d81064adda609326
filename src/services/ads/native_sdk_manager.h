#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "platform/ad_mediation.h"
#include "services/ads/price_race.h"

namespace lanefall::inline services {

// What a native ad is shown as: itself, or in place of a rewarded ad or an interstitial.
enum class NativeType { native, adv, adi };

// The topmost window, as the native ads' events name it.
std::string TopWindowName();

// Keeps ten native ads loaded through the bridge, and runs the price race by which the richest ad is shown.
class NativeSDKManager : public Singleton<NativeSDKManager> {
 public:
  NativeSDKManager();

  // Starts the bridge and loads the slots. The start sequence calls it once.
  void InitMax();

  // The richest loaded ad among the native ones and, if asked, the interstitial or the rewarded units; null
  // if there is none. Where the mediation's ads may not join the race, they win only when no native is
  // loaded. A native winner is reported as what it is to be shown as: `showAs`, or by default in place of a
  // rewarded ad, in place of an interstitial or as itself, by the flags.
  const MaxPriceData* NativeSDKPriceHigh(bool useInter, bool useReward,
                                         std::optional<NativeType> showAs = std::nullopt);
  // The mediation's ads join the race in Russia, or where the configuration lets them.
  static bool CheckRuByIp();
  bool CanShowNative() const;
  // Does nothing while another ad is on screen. Otherwise one of the callbacks follows: the first if the ad
  // cannot be shown, the second when it is closed.
  void ShowNativeAd(const std::string& adUnitId, NativeType nativeType,
                    std::function<void()> failCallback = {}, std::function<void()> succCallback = {});

  // The mediation's entries, as their ads are loaded and used up: the interstitial's, rewarded unit 1's and
  // rewarded unit 2's. Each acts only on an ad of its own unit, and leaves the others' prices as they are.
  void SetMaxInterPrice(const AdInfo& ad);
  void SetMaxInterClosed(const AdInfo& ad);
  void SetMaxRewardPrice(const AdInfo& ad);
  void SetMaxRewardClosed(const AdInfo& ad);
  void SetMaxRewardPrice2(const AdInfo& ad);
  void SetMaxReward2Closed(const AdInfo& ad);

  // Pop-ups closed since the last level load, which sets it to 0.
  int mainWndPopCount = 0;
  // An ordinary native ad has been asked for in this run.
  bool isShowNormalNative = false;

 private:
  using Message = std::vector<std::string>;

  void OnBridgeMessage(std::string_view callback, std::string_view text);
  // Each answers false for a message that it cannot read.
  bool AdRequestLoadedCallBack(const Message& fields);
  bool AdRequestErrorCallBack(const Message& fields);
  bool AdShowCallBack(const Message& fields);
  bool AdClickedCallBack(const Message& fields);
  bool AdCloseCallBack(const Message& fields);

  // Requests each slot that holds no price.
  void cacheNativeVideo();
  // Slot 1 to 10.
  void RequestPriceAd(int slot);
  void FinishShow(bool shown);
  std::string NativeSituation(NativeType type) const;
  // What the last race was for, as the events of a native ad that won it name it.
  NativeType RaceType() const;
  std::array<MaxPriceData*, 10> NativePrices();
  std::array<const MaxPriceData*, 10> NativePrices() const;
  MaxPriceData* SlotOf(std::string_view adUnitId);

 public:
  // The mediation's entries in the race.
  MaxPriceData MaxInterPrice, MaxRewardPrice, MaxRewardPrice2;
  // The ten native slots.
  MaxPriceData NativePrice_1, NativePrice_2, NativePrice_3, NativePrice_4, NativePrice_5, NativePrice_6,
      NativePrice_7, NativePrice_8, NativePrice_9, NativePrice_10;
  // The entries of the last race.
  std::vector<const MaxPriceData*> ComparePrice;

 private:
  // What the last race was for: native ads only, or with the rewarded units, whose flag goes when the native
  // ad closes; with neither, it was for an interstitial.
  bool m_useOnlyNative = false;
  bool m_useNativeInsteadAdv = false;
  // What the last native ad was shown as, and the page it was shown for.
  NativeType nativeType_ = NativeType::native;
  std::string page_;
  // The unit on screen, or on its way there; empty if there is none.
  std::string showing_;
  // The bridge has put it on screen.
  bool IsShow = false;
  // What to run if it cannot be shown, and when it is closed.
  std::function<void()> failCallback_, SuccCallback;
};

}  // namespace lanefall::inline services
