/*
 * Turns texts into the fields of Settings, and lists the names that it accepts. KeysOf is the one
 * table behind this: it ties each name to a field, a reader and a description, and Set, IsSetting
 * and DescribeSettings each build it and look through it. A reader gives nothing for a bad text,
 * in which case the field keeps its value and Set throws. ParseLocalTime is the reader of the
 * clock and also gives RepeatableSettings its fixed start.
 */
#include "platform/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>

#include <fmt/format.h>

namespace lanefall::inline platform {
namespace {

constexpr int kSmallestScreenSide = 16;
constexpr int kLargestScreenSide = 8192;

// Each reader gives a value, or nothing for a text that it does not accept.

std::optional<std::string> AnyText(std::string_view text) { return std::string(text); }

template <class Number>
std::optional<Number> Count(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12px" stops early, and an empty text or one too large for
  // the type is an error. The sign is tested apart because from_chars reads "-5" into a signed
  // type; "-0" is refused as well.
  if (error != std::errc() || end != text.data() + text.size() || text.starts_with('-')) return std::nullopt;
  return number;
}

std::optional<std::string> WebAddress(std::string_view text) {
  // An empty address passes, so a setting can be cleared; otherwise only the scheme is looked at,
  // in lower case.
  if (!text.empty() && !text.starts_with("http://") && !text.starts_with("https://")) return std::nullopt;
  return std::string(text);
}

bool AllLetters(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::optional<std::string> Word(std::string_view text) {
  return AllLetters(text) ? AnyText(text) : std::nullopt;
}

std::optional<std::string> Country(std::string_view text) {
  // This is an accepted value that is empty, not a refusal. For the embedded lookup,
  // InstallLocalPlatform then falls back on the device's own country.
  if (text.empty() || text == "none") return "";
  if (text.size() != 2 || !AllLetters(text)) return std::nullopt;
  return std::string{static_cast<char>(std::toupper(text[0])), static_cast<char>(std::toupper(text[1]))};
}

// The mediation's key: 86 letters, digits, underscores and hyphens.
std::optional<std::string> MediationKey(std::string_view text) {
  constexpr std::size_t kLength = 86;
  const bool fits = text.size() == kLength && std::ranges::all_of(text, [](unsigned char c) {
                      return std::isalnum(c) != 0 || c == '_' || c == '-';
                    });
  return fits ? std::optional<std::string>(text) : std::nullopt;
}

// The analytics' app id: 32 hexadecimal digits.
std::optional<std::string> AppId(std::string_view text) {
  constexpr std::size_t kLength = 32;
  const bool fits = text.size() == kLength &&
                    std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; });
  return fits ? std::optional<std::string>(text) : std::nullopt;
}

std::optional<ScreenPixels> Screen(std::string_view text) {
  const std::size_t by = text.find('x');
  if (by == std::string_view::npos) return std::nullopt;
  // A side that is not a number becomes 0, which the lower limit then refuses. "540x960" gives 540
  // and 960; in "540x960x2" the second part is "960x2" and fails.
  const ScreenPixels size{Count<int>(text.substr(0, by)).value_or(0),
                          Count<int>(text.substr(by + 1)).value_or(0)};
  const auto fits = [](int side) { return side >= kSmallestScreenSide && side <= kLargestScreenSide; };
  return fits(size.width) && fits(size.height) ? std::optional(size) : std::nullopt;
}

// The names are in the order of the type's values.
template <class Choice, class... Names>
auto OneOf(Names... names) {
  return [all = std::array{std::string_view(names)...}](std::string_view text) -> std::optional<Choice> {
    const auto found = std::ranges::find(all, text);
    if (found == all.end()) return std::nullopt;
    // The position in the list becomes the value, so a name added or moved must follow the enum:
    // "accept" is at 1 among the prompt names and gives the PromptSetting of value 1. For a bool
    // the first name means false, as "works" does for threadPoolFails.
    return static_cast<Choice>(found - all.begin());
  };
}

// One row of the table. The field's type is hidden inside `assign`, so rows for numbers, texts and
// enums fit in one vector. That function holds a reference to the field, so it must not be called
// after the Settings behind it is gone.
struct Key {
  template <class Field, class Reader>
  Key(std::string_view name, Field& field, Reader read, std::string_view meaning)
      : name(name), meaning(meaning), assign([&field, read](std::string_view text) {
          const auto value = read(text);
          if (value) field = *value;
          return value.has_value();
        }) {}

  std::string_view name;
  std::string_view meaning;
  std::function<bool(std::string_view)> assign;
};

// A new setting needs one row here, and is then known to Set, IsSetting and DescribeSettings. The
// reader must give a type that the field can be assigned from. Names must be unique, because the
// search takes the first match.
std::vector<Key> KeysOf(Settings& s) {
  const auto prompt = OneOf<PromptSetting>("granted", "accept", "refuse");
  return {
      {"data", s.data, AnyText, "the persistent data folder"},
      {"package", s.package, AnyText, "the folder of what ships inside the game"},
      {"server_tree", s.serverTree, AnyText, "the folder that the embedded server serves"},
      {"screen", s.screen, Screen, "size in pixels, as 540x960"},
      {"seed", s.seed, Count<std::uint64_t>, "seed of the game's random numbers, a whole number"},
      {"clock", s.clock, ParseLocalTime, "local time at the start, as 2026-06-15T10:00:00"},
      {"attribution", s.attribution, OneOf<AttributionSetting>("paid", "organic", "silent"),
       "paid, organic or silent"},
      {"ads", s.ads, OneOf<AdsSetting>("fill", "empty", "fail"), "fill, empty or fail"},
      {"browser", s.browser, OneOf<bool>("false", "true"),
       "true or false: whether links open in the browser"},
      {"key.mediation", s.mediationKey, MediationKey,
       "the game's key with the ad mediation service: 86 letters, digits, _ and -"},
      {"key.analytics", s.analyticsAppId, AppId,
       "the game's app id with the analytics service: 32 hexadecimal digits"},
      {"server", s.server, WebAddress, "http(s) base address of the resource server"},
      {"address.country", s.countryLookup, WebAddress, "http(s) address of the country lookup"},
      {"address.thresholds", s.thresholds, WebAddress, "http(s) address of the ad-revenue thresholds"},
      {"address.time", s.timeServer, WebAddress, "http(s) address of the time server"},
      {"address.ping", s.pingTarget, AnyText, "IPv4 address, and port, that the latency is measured to"},
      {"address.privacy", s.privacyPage, WebAddress, "http(s) address of the privacy policy"},
      {"address.contact", s.contactPage, WebAddress, "http(s) address of the contact page"},
      {"address.store", s.storePage, WebAddress, "http(s) address of the game's store page"},
      {"device.system", s.device.system, OneOf<OperatingSystem>("android", "ios"), "android or ios"},
      {"device.model", s.device.model, AnyText, "the device's model name"},
      {"device.language", s.device.language, Word, "system language, as English"},
      {"device.country", s.device.country, Country, "the locale's country, as US"},
      {"device.sim", s.device.sim, Country, "the SIM's country, as US, or none"},
      {"device.ip_country", s.device.ipCountry, Country,
       "the country that the embedded lookup answers, as US"},
      {"device.network", s.device.network, OneOf<Reachability>("none", "mobile", "wifi"),
       "wifi, mobile or none"},
      {"device.memory", s.device.memoryMb, Count<int>, "memory in megabytes"},
      {"device.processor", s.device.processorKhz, Count<int>, "the processor's highest frequency in kHz"},
      {"device.notch", s.device.notch, Count<int>, "height of the notch in pixels, or 0"},
      {"device.thread_pool", s.device.threadPoolFails, OneOf<bool>("works", "fails"),
       "works or fails: whether the thread pool that finds an imported song's beats runs its work"},
      {"device.music", s.device.music, AnyText, "the folder that is scanned for music"},
      {"device.pictures", s.device.pictures, AnyText, "the folder that is scanned for pictures"},
      {"device.permissions", s.device.permissions, prompt,
       "granted (already), accept or refuse (when asked)"},
      {"device.tracking", s.device.tracking, prompt, "the tracking prompt: granted, accept or refuse"},
      {"device.consent", s.device.consent, OneOf<ConsentRegion>("unknown", "gdpr", "other"),
       "the consent region: gdpr, other or unknown"},
  };
}

}  // namespace

void Settings::Set(std::string_view key, std::string_view value) {
  const std::vector<Key> keys = KeysOf(*this);
  const auto found = std::ranges::find(keys, key, &Key::name);
  if (found == keys.end()) throw SettingError(fmt::format("unknown setting '{}'", key));
  if (!found->assign(value)) {
    // The keys are never shown, not even a wrong one, which may be nearly right.
    if (key.starts_with("key."))
      throw SettingError(fmt::format("bad value for the setting '{}' ({})", key, found->meaning));
    throw SettingError(fmt::format("bad value '{}' for the setting '{}' ({})", value, key, found->meaning));
  }
}

bool IsSetting(std::string_view key) {
  // Gives the rows fields to refer to; nothing is assigned, and only the names are read.
  Settings any;
  const std::vector<Key> keys = KeysOf(any);
  return std::ranges::find(keys, key, &Key::name) != keys.end();
}

std::string DescribeSettings() {
  Settings any;
  std::string text;
  // The longest names, as "address.thresholds", have 18 characters, so a column of 20 leaves a gap
  // before each meaning.
  for (const Key& key : KeysOf(any)) text += fmt::format("  {:<20}{}\n", key.name, key.meaning);
  return text;
}

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
  using namespace std::chrono;
  unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // Stays 0 unless all six numbers and the separators were read, because sscanf reaches %n only
  // then.
  int length = 0;
  std::sscanf(std::string(text).c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%n", &y, &mo, &d, &h, &mi, &s, &length);
  const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
  // Comparing the length refuses trailing text, such as a zone letter, and a text that broke off.
  // An empty text does match the length 0, but fails on its date of zeros. date.ok() refuses days
  // such as 2026-02-30. The widths above are upper limits, so "2026-6-5T9:5:0" is accepted.
  if (length != std::ssize(text) || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

// The fixed seed, clock and device values give runs the same start. Fields not named here, such as
// the data folder, keep the defaults of Settings.
Settings RepeatableSettings() {
  return {.screen = ScreenPixels{540, 960},
          .seed = 1,
          .clock = ParseLocalTime("2026-06-15T10:00:00"),
          .browser = false,
          .device = {.model = "Virtual phone",
                     .language = "English",
                     .country = "US",
                     .memoryMb = 8192,
                     .processorKhz = 2'800'000}};
}

}  // namespace lanefall::inline platform
