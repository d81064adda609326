#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/clock.h"
#include "platform/device_types.h"

namespace lanefall::inline platform {

enum class AttributionSetting { Paid, Organic, Silent };
enum class AdsSetting { Fill, Empty, Fail };

// How the player answers a system prompt, or has answered it before.
enum class PromptSetting { Granted, Accept, Refuse };

struct ScreenPixels {
  int width = 0;
  int height = 0;
};

// How this run is set up, reached as Shared<Settings>(). An empty value leaves the choice to the host.
// Each field has one row in the table of keys in settings.cpp.
struct Settings {
  std::filesystem::path data;
  std::filesystem::path package;
  std::filesystem::path serverTree;
  std::optional<ScreenPixels> screen;
  std::optional<std::uint64_t> seed;
  std::optional<LocalTime> clock;
  AttributionSetting attribution = AttributionSetting::Paid;
  AdsSetting ads = AdsSetting::Fill;
  // Whether web addresses open in the desktop's browser, as well as going to the journal.
  bool browser = true;

  // What the game goes by with the ad mediation and the analytics. Neither is ever logged.
  std::string mediationKey =
      "Zq7Xv2Lm9Nw4Rt6Yp1Ks8Hd3Gf5Jb0Cx7Vn2Bm4Qw9Er6Ty1Ui8Op3As5Df0Gh7Jk2Lz4Xc9Vb6Nm1Qa8Ws3Ek";
  std::string analyticsAppId = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

  // Outside addresses. Each is the embedded server's when empty; read them from `Addresses`.
  std::string server;
  std::string countryLookup;
  std::string thresholds;
  std::string timeServer;
  std::string pingTarget;
  std::string privacyPage;
  std::string contactPage;
  std::string storePage;

  // What the device reports in place of the host's values; read them from `Device`.
  struct DeviceOverrides {
    OperatingSystem system = OperatingSystem::Android;
    std::string model;
    std::string language;
    std::string country;
    std::string sim;
    std::string ipCountry;
    std::optional<Reachability> network;
    std::optional<int> memoryMb;
    std::optional<int> processorKhz;
    int notch = 0;
    // The thread pool that finds a song's beats fails every task.
    bool threadPoolFails = false;
    std::filesystem::path music;
    std::filesystem::path pictures;
    PromptSetting permissions = PromptSetting::Accept;
    PromptSetting tracking = PromptSetting::Accept;
    std::optional<ConsentRegion> consent;
  } device;

  // Each throws a `SettingError` that names the unknown key or the bad value.
  void Set(std::string_view key, std::string_view value);
  void ReadFile(const std::filesystem::path& file);
  // The same for a file's text in hand; `source` names it in the error.
  void ReadText(std::string_view text, std::string_view source);
};

struct SettingError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every key with its meaning, one a line.
std::string DescribeSettings();
// Whether a key names one setting, rather than a group of them or nothing.
bool IsSetting(std::string_view key);

// Reads a time written as 2026-06-15T10:00:00.
std::optional<LocalTime> ParseLocalTime(std::string_view text);

// The same on every host, for the driver and the tests: an ordinary English phone in the US with a 540 x 960
// screen, a fixed seed and date, and no browser. The caller gives it a data folder.
Settings RepeatableSettings();

}  // namespace lanefall::inline platform
