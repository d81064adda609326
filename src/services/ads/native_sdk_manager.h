#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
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
  // loaded.
  const MaxPriceData* NativeSDKPriceHigh(bool useInter, bool useReward);
  bool CanShowNative() const;
  // Does nothing while another ad is on screen. Otherwise one of the callbacks follows: the first if the ad
  // cannot be shown, the second when it is closed.
  void ShowNativeAd(const std::string& adUnitId, NativeType nativeType,
                    std::function<void()> failCallback = {}, std::function<void()> succCallback = {});

  // The mediation's units, as their ads are loaded and used up.
  void SetMaxPrice(std::string_view adUnitId, double revenue);
  void SetMaxClosed(std::string_view adUnitId);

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

  void RequestPriceAd(const MaxPriceData& slot);
  void FinishShow(bool shown);
  std::string NativeSituation() const;

  std::vector<MaxPriceData> slots_;
  // The interstitial, then the two rewarded units.
  std::vector<MaxPriceData> mediation_;
  // What the last race was for, and what the last native ad was shown as.
  NativeType raceType_ = NativeType::adi;
  NativeType nativeType_ = NativeType::native;
  // The unit on screen, or on its way there; empty if there is none.
  std::string showing_;
  bool displayed_ = false;
  std::function<void()> failCallback_, succCallback_;
};

}  // namespace lanefall::inline services
