/*
 * Plays an ad network inside the game: a load waits a moment, draws a price and reports, and a
 * show puts a card on the `HouseAdScreen`, whose callbacks come back as events or messages.
 * `HouseMediation` keeps a state for each unit, which goes from empty through loading and ready to
 * showing and back. `HouseNativeBridge` keeps only the prices of loaded ads. Answers to loads and
 * shows go through `Later`, so the caller has returned before they come. The cards' callbacks hold
 * `this`, so a client has to outlive its card.
 */
#include "platform/local/house_ads.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/storage/files.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/journal.h"
#include "platform/local/house_ad_screen.h"

namespace lanefall::inline platform {
namespace {

constexpr auto kNetwork = "House";
constexpr auto kNoFill = "No fill";
constexpr auto kDisplayFailed = "The ad could not be displayed";
constexpr double kLoadSeconds = 0.3;
constexpr double kCountDownSeconds = 2;

// In dollars for a million impressions, in the order of `AdFormat`. The best of ten native ads seldom
// outbids an interstitial, and never a rewarded ad.
constexpr std::pair<int, int> kPrices[] = {
    {12'000, 30'000}, {8'000, 16'000}, {200, 600}, {4'000, 9'000}, {2'000, 8'400}};

double DrawPrice(Random& random, AdFormat format) {
  const auto [least, most] = kPrices[static_cast<int>(format)];
  // The table is for a million impressions and the result for one: a draw of 12,000 becomes 0.012
  // dollars.
  return random.Range(least, most) / 1e6;
}

// The ads keep their own chance, so that they do not disturb the game's.
Random ChanceFor(const Settings& settings) { return settings.seed ? Random(*settings.seed) : Random(); }

std::filesystem::path ConsentFile() { return Shared<Folders>().data / "ad_consent"; }

}  // namespace

HouseMediation::HouseMediation(const Settings& settings)
    : settings_(settings), random_(ChanceFor(settings)) {}

void HouseMediation::Start(std::string_view /*key*/) {
  Shared<Journal>().Write("ads", "start");
  later_.NextFrame([this] { onInitialized(); });
}

std::string HouseMediation::CountryCode() const { return Shared<Device>().Facts().country; }

void HouseMediation::SetUserId(std::string_view id) {
  Shared<Journal>().Write("ads", "user", {{"id", std::string(id)}});
}

void HouseMediation::SetSegment(int key, const std::vector<int>& values) {
  Shared<Journal>().Write("ads", "segment",
                          {{"key", key}, {"values", fmt::to_string(fmt::join(values, ","))}});
}

void HouseMediation::Load(AdFormat format, std::string_view id) {
  Unit& unit = units_[std::string(id)];
  // A unit that is loading, ready or showing ignores another load.
  if (unit.state != State::Empty) return;
  // Replacing the whole unit also clears `paid` and the old price, so a newly loaded banner earns
  // again.
  unit = {{std::string(id), format, kNetwork}, State::Loading};
  // The reference stays good until then: a `std::map` does not move its entries when others are
  // added, and none is erased.
  later_.After(kLoadSeconds, [this, &unit] { FinishLoad(unit); });
}

void HouseMediation::FinishLoad(Unit& unit) {
  if (settings_.ads == AdsSetting::Empty) {
    // The state is set before the event, so a handler that loads again at once is not ignored. It
    // gets a copy of the ad, which such a load does not overwrite.
    unit.state = State::Empty;
    if (verbose_) Note("load_failed", unit.ad);
    return onLoadFailed(AdInfo(unit.ad), kNoFill);
  }
  unit.state = State::Ready;
  unit.ad.revenue = DrawPrice(random_, unit.ad.format);
  if (verbose_) Note("loaded", unit.ad);
  onLoaded(AdInfo(unit.ad));
  // The banner may have been asked for before its ad was there.
  RefreshBanner();
}

bool HouseMediation::IsReady(std::string_view id) const {
  const auto unit = units_.find(id);
  return unit != units_.end() && unit->second.state == State::Ready;
}

void HouseMediation::Show(std::string_view id) {
  if (!IsReady(id)) return;
  Unit& unit = units_.find(id)->second;
  // Set now and not in `Present`, so a second `Show` in the same frame finds the unit no longer
  // ready.
  unit.state = State::Showing;
  later_.NextFrame([this, &unit] { Present(unit); });
}

void HouseMediation::Present(Unit& unit) {
  // The callbacks keep this copy, not the unit's ad: a reward taken with `TakeReward` may be
  // reported after the unit has loaded its next one.
  const AdInfo ad = unit.ad;
  HouseAdScreen::Ad card{.format = ad.format,
                         .seconds = kCountDownSeconds,
                         .onClicked = [this, ad] { onClicked(ad); },
                         .onClosed =
                             [this, ad, &unit] {
                               // Empty before `onHidden`, whose handler can then load the next ad
                               // at once.
                               unit.state = State::Empty;
                               Note("hidden", ad);
                               onHidden(ad);
                             }};
  if (ad.format == AdFormat::Rewarded) card.onWatched = [this, ad] { onRewarded(ad); };

  // With `Fail` the card never reaches the screen; otherwise it fails only when another card is
  // up. Either way the loaded ad is used up.
  if (settings_.ads == AdsSetting::Fail || !Shared<HouseAdScreen>().Present(std::move(card))) {
    unit.state = State::Empty;
    Note("display_failed", ad);
    return onDisplayFailed(ad, kDisplayFailed);
  }
  Note("displayed", ad);
  onDisplayed(ad);
  onRevenuePaid(ad);
}

// A house banner always fills its strip, so the options are only noted.
void HouseMediation::CreateBanner(std::string_view unit, const BannerOptions& options) {
  JournalFields fields(options.extraParameters.begin(), options.extraParameters.end());
  fields.emplace_back("background", fmt::to_string(fmt::join(options.background, ",")));
  Shared<Journal>().Write("ads", "create_banner", fields);
  bannerUnit_ = unit;
  Load(AdFormat::Banner, unit);
}

// One window's hide and the next one's show often come in the same frame, and must not make the banner blink.
void HouseMediation::SetBannerShown(bool shown) {
  bannerWanted_ = shown;
  // After a hide and a show in one frame the wish is true again, and both refreshes find the
  // banner as it should be and do nothing.
  later_.NextFrame([this] { RefreshBanner(); });
}

void HouseMediation::RefreshBanner() {
  HouseAdScreen& screen = Shared<HouseAdScreen>();
  // With `Fail` the banner loads but is not shown.
  const bool shown = bannerWanted_ && IsReady(bannerUnit_) && settings_.ads == AdsSetting::Fill;
  if (shown == screen.HasBanner()) return;
  screen.SetBanner(shown);
  if (!shown) return;
  Unit& banner = units_.at(bannerUnit_);
  Note("displayed", banner.ad);
  // `paid` stays set while the banner is hidden, so showing it again notes "displayed" but reports
  // no second revenue.
  if (!std::exchange(banner.paid, true)) onRevenuePaid(banner.ad);
}

void HouseMediation::ShowConsentForm(std::function<void()> done) {
  later_.NextFrame([this, done = std::move(done)] {
    // With `Fail` the form is skipped: `done` runs, and no answer is stored.
    if (settings_.ads == AdsSetting::Fail) return done();
    Shared<HouseAdScreen>().AskConsent([done](bool given) {
      ReplaceFile(ConsentFile(), given ? "given" : "refused");
      Shared<Journal>().Write("ads", "consent", {{"given", given}});
      done();
    });
  });
}

void HouseMediation::ShowDebugger() {
  constexpr std::string_view kStates[] = {"empty", "loading", "ready", "showing"};
  // Stays on from here, so later loads are noted as well and each note also goes to the log. The
  // text itself is a snapshot.
  verbose_ = true;
  std::string text =
      fmt::format("Network: {}\nConsent: {}", kNetwork, ReadOwnFile(ConsentFile()).value_or("not asked"));
  for (const auto& [id, unit] : units_) {
    // `kStates` is indexed by `State` and must keep its order.
    text += fmt::format("\n\n{}  {}\n{}, ${}", NameOf(unit.ad.format), id,
                        kStates[static_cast<int>(unit.state)], unit.ad.revenue);
  }
  Shared<HouseAdScreen>().SetTestView(std::move(text));
}

void HouseMediation::Note(std::string_view step, const AdInfo& ad) const {
  Shared<Journal>().Write(
      "ads", step,
      {{"format", std::string(NameOf(ad.format))}, {"unit", ad.adUnitId}, {"revenue", ad.revenue}});
  if (verbose_) LogInfo("[HouseAds] {} {} {}", NameOf(ad.format), ad.adUnitId, step);
}

HouseNativeBridge::HouseNativeBridge(const Settings& settings)
    : settings_(settings), random_(ChanceFor(settings)) {}

void HouseNativeBridge::initMaxNativeAd() { Shared<Journal>().Write("native_ads", "start"); }

void HouseNativeBridge::loadNativeAd(std::string_view id) {
  // The id is copied, as the view may not outlive this call.
  later_.After(kLoadSeconds, [this, unit = std::string(id)] {
    if (settings_.ads == AdsSetting::Empty) return onMessage(kError, fmt::format("{}*{}", unit, kNoFill));
    const double price = prices_[unit] = DrawPrice(random_, AdFormat::Native);
    // The parts are joined by `*`, and their order differs by message: price, network, unit here,
    // as in "0.005*House*" and the unit, but unit and reason for an error, and network and unit
    // for a close.
    onMessage(kLoaded, fmt::format("{}*{}*{}", price, kNetwork, unit));
  });
}

void HouseNativeBridge::showAd(std::string_view id, int closeDelay) {
  later_.NextFrame([this, unit = std::string(id), closeDelay] { Present(unit, closeDelay); });
}

void HouseNativeBridge::Present(const std::string& unit, int closeDelay) {
  // Taking the price out lets one load serve one show; the next `showAd` without a load ends in an
  // error.
  const auto loaded = prices_.extract(unit);
  const std::string impression = fmt::format("{}*{}*{}", loaded ? loaded.mapped() : 0, kNetwork, unit);
  HouseAdScreen::Ad card{
      .format = AdFormat::Native,
      .seconds = static_cast<double>(closeDelay),
      .onClicked = [this, impression] { onMessage(kClicked, impression); },
      .onClosed = [this, unit] { onMessage(kClosed, fmt::format("{}*{}", kNetwork, unit)); }};
  // `loaded` is tested first, so a card with the price 0 is never presented.
  if (!loaded || settings_.ads == AdsSetting::Fail || !Shared<HouseAdScreen>().Present(std::move(card)))
    return onMessage(kError, fmt::format("{}*{}", unit, kDisplayFailed));
  onMessage(kShown, impression);
}

}  // namespace lanefall::inline platform
