#pragma once

#include <string_view>

#include "engine/base/event.h"

namespace lanefall::inline platform {

// The plugin that loads native ads and shows them full screen, reached as Shared<NativeAdBridge>().
class NativeAdBridge {
 public:
  // Its callbacks, each with the fields of its text. A close follows every show.
  static constexpr std::string_view kLoaded = "AdRequestLoadedCallBack";  // price*network*unit
  static constexpr std::string_view kError = "AdRequestErrorCallBack";    // unit*reason, of a load or a show
  static constexpr std::string_view kShown = "AdShowCallBack";            // revenue*network*unit
  static constexpr std::string_view kClicked = "AdClickedCallBack";       // revenue*network*unit
  static constexpr std::string_view kClosed = "AdCloseCallBack";          // network*unit
  static constexpr std::string_view kRemoveAds = "AdRemoveCallBack";

  virtual ~NativeAdBridge() = default;

  virtual void initMaxNativeAd() = 0;
  virtual void loadNativeAd(std::string_view unit) = 0;
  // The ad can be closed after `closeDelay` seconds.
  virtual void showAd(std::string_view unit, int closeDelay) = 0;

  // The callback's name and its text.
  Event<std::string_view, std::string_view> onMessage;
};

}  // namespace lanefall::inline platform
