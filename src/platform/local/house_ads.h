#pragma once

#include <map>
#include <string>

#include "engine/base/random.h"
#include "platform/ad_mediation.h"
#include "platform/local/later.h"
#include "platform/native_ad_bridge.h"
#include "platform/settings.h"

// The local ad clients. They serve the game's own ads, which load after a moment, carry a price and appear on
// the `HouseAdScreen`. The setting `ads` makes them fail to load or to show.
namespace lanefall::inline platform {

class HouseMediation : public AdMediation {
 public:
  explicit HouseMediation(const Settings& settings);

  void Start(std::string_view key) override;
  std::string CountryCode() const override;
  void SetUserId(std::string_view id) override;
  void SetSegment(int key, const std::vector<int>& values) override;
  void Load(AdFormat format, std::string_view unit) override;
  bool IsReady(std::string_view unit) const override;
  void Show(std::string_view unit) override;
  void CreateBanner(std::string_view unit, const BannerOptions& options) override;
  void SetBannerShown(bool shown) override;
  void ShowConsentForm(std::function<void()> done) override;
  void ShowDebugger() override;

 private:
  enum class State { Empty, Loading, Ready, Showing };
  struct Unit {
    AdInfo ad;
    State state = State::Empty;
    // The banner's ad has earned its revenue: it is paid for once, however often it comes back.
    bool paid = false;
  };

  void FinishLoad(Unit& unit);
  void Present(Unit& unit);
  void RefreshBanner();
  void Note(std::string_view step, const AdInfo& ad) const;

  const Settings& settings_;
  Random random_;
  Later later_;
  std::map<std::string, Unit, std::less<>> units_;
  std::string bannerUnit_;
  bool bannerWanted_ = false;
  bool verbose_ = false;
};

class HouseNativeBridge : public NativeAdBridge {
 public:
  explicit HouseNativeBridge(const Settings& settings);

  void initMaxNativeAd() override;
  void loadNativeAd(std::string_view unit) override;
  void showAd(std::string_view unit, int closeDelay) override;

 private:
  void Present(const std::string& unit, int closeDelay);

  const Settings& settings_;
  Random random_;
  Later later_;
  std::map<std::string, double> prices_;
};

}  // namespace lanefall::inline platform
