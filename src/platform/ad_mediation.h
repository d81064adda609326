#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace lanefall::inline platform {

enum class AdFormat { Rewarded, Interstitial, Banner, AppOpen, Native };
// As the reports write it: "REWARDED", "INTER", "BANNER", "APPOPEN", "native".
std::string_view NameOf(AdFormat format);

struct AdInfo {
  std::string adUnitId;
  AdFormat format = AdFormat::Rewarded;
  std::string networkName{};
  // Of one impression, in dollars.
  double revenue = 0;
};

struct BannerOptions {
  // Switches that the service defines.
  std::map<std::string, std::string> extraParameters;
  // Behind an ad that does not fill its strip: red, green, blue and alpha.
  std::array<float, 4> background{};
};

// The client of the ad mediation service, reached as Shared<AdMediation>(). It answers through its events, on
// the main thread and never from inside a call.
class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void Start(std::string_view key) = 0;
  // Where the service takes the player to be.
  virtual std::string CountryCode() const = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetSegment(int key, const std::vector<int>& values) = 0;

  // Full-screen ads. A show ends in `onHidden` or `onDisplayFailed`, and uses the ad up either way.
  virtual void Load(AdFormat format, std::string_view unit) = 0;
  virtual bool IsReady(std::string_view unit) const = 0;
  virtual void Show(std::string_view unit) = 0;

  // The banner, as wide as the screen and at its bottom. It loads by itself.
  virtual void CreateBanner(std::string_view unit, const BannerOptions& options) = 0;
  virtual void SetBannerShown(bool shown) = 0;

  // Asks the player again about personalised ads. `done` is called even if the form cannot be shown.
  virtual void ShowConsentForm(std::function<void()> done) = 0;
  // Logs every step from now on, and opens the client's test view.
  virtual void ShowDebugger() = 0;

  Event<> onInitialized;
  Event<const AdInfo&> onLoaded, onDisplayed, onRevenuePaid, onClicked, onHidden;
  // The player has earned the reward. It may come before the ad is hidden, after it, or not at all.
  Event<const AdInfo&> onRewarded;
  // With the error's message.
  Event<const AdInfo&, const std::string&> onLoadFailed, onDisplayFailed;
};

}  // namespace lanefall::inline platform
