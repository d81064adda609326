/*
 * Answers the game's questions about the phone from the settings first and from the host where
 * they are silent. The facts are put together once, in the constructor, while the network is
 * looked up on demand, as its setting may change during the run. Vibration and opened addresses go
 * to the journal. `LocalConnectivity` builds on `Shared<Device>()`, so both give the same picture
 * of the network.
 */
#include "platform/local/local_device.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"
#include "platform/folders.h"
#include "platform/journal.h"
#include "platform/local/host_facts.h"

namespace lanefall::inline platform {
namespace {

constexpr double kNetworkCheckSeconds = 2;

DeviceFacts FactsOf(const Settings::DeviceOverrides& set) {
  // An empty text means that the setting is silent. Memory and speed are optional instead, so a 0
  // can be set on purpose.
  DeviceFacts facts{.system = set.system,
                    .model = set.model.empty() ? HostModel() : set.model,
                    .language = set.language.empty() ? LanguageOfLocale(HostLocale()) : set.language,
                    .country = set.country.empty() ? CountryOfLocale(HostLocale()) : set.country,
                    .simCountry = set.sim,
                    .memoryMb = set.memoryMb ? *set.memoryMb : HostMemoryMb(),
                    .processorKhz = set.processorKhz ? *set.processorKhz : HostProcessorKhz(),
                    .notchHeight = set.notch};
  // Follows the final country, set or found: "DE" gives Gdpr unless the consent region itself is
  // set.
  facts.consentRegion = set.consent.value_or(ConsentRegionOf(facts.country));
  return facts;
}

std::string NewIdentifier(Random random) {
  // The form of a random version 4 UUID: the 4 is the version and the a the variant, so only the
  // x's are drawn.
  std::string id = "xxxxxxxx-xxxx-4xxx-axxx-xxxxxxxxxxxx";
  for (char& digit : id) {
    if (digit == 'x') digit = "0123456789abcdef"[random.Range(0, 16)];
  }
  return id;
}

}  // namespace

LocalDevice::LocalDevice(const Settings& settings)
    : settings_(settings),
      facts_(FactsOf(settings.device)),
      serverIsNear_(settings.server.empty() || IsLoopbackUrl(settings.server)) {}

Reachability LocalDevice::Network() const {
  if (settings_.device.network) return *settings_.device.network;
  // Without a server, or with one on this machine, the game needs no outside network and counts as
  // connected.
  if (serverIsNear_) return Reachability::Wifi;
  // The first call asks the host, as `askHostAt_` starts at 0. An answer got at 10.0 seconds is
  // then reused until 12.0.
  if (const double now = Shared<Clock>().UnscaledTime(); now >= askHostAt_) {
    hostNetwork_ = HostReachability();
    askHostAt_ = now + kNetworkCheckSeconds;
  }
  return hostNetwork_;
}

ScreenArea LocalDevice::SafeArea() const {
  const Vec2 screen = Engine::Current().ScreenSize();
  // A screen 800 high with a notch of 60 leaves 740; a notch taller than the screen leaves 0, not
  // a negative height.
  return {0, 0, screen.x, std::max(0.0f, screen.y - static_cast<float>(facts_.notchHeight))};
}

std::string LocalDevice::AdvertisingId() {
  if (!advertisingId_.empty()) return advertisingId_;
  const std::filesystem::path file = Shared<Folders>().data / "advertising_id";
  advertisingId_ = ReadOwnFile(file).value_or("");
  if (advertisingId_.empty()) {
    // With a seed, a new installation gets the same id each time.
    advertisingId_ = NewIdentifier(settings_.seed ? Random(*settings_.seed) : Random());
    ReplaceFile(file, advertisingId_);
  }
  return advertisingId_;
}

void LocalDevice::Vibrate(std::int64_t milliseconds) {
  Shared<Journal>().Write("device", "vibrate", {{"ms", milliseconds}});
}

void LocalDevice::OpenUrl(const std::string& url) {
  // The desktop would as readily open a file or start a program.
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    LogWarning("'{}' is not a web address", url);
    return;
  }
  Shared<Journal>().Write("device", "open_url", {{"url", url}});
  // With `browser` off the address is only journaled.
  if (settings_.browser && SDL_OpenURL(url.c_str()) != 0)
    LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

std::optional<NetworkInfo> LocalConnectivity::ActiveNetwork() const {
  const Reachability network = Shared<Device>().Network();
  if (network == Reachability::None) return std::nullopt;
  // Whatever is neither None nor Mobile is reported as Wifi.
  return NetworkInfo{true, network == Reachability::Mobile ? NetworkKind::Mobile : NetworkKind::Wifi};
}

}  // namespace lanefall::inline platform
