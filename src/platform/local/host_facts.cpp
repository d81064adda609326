/*
 * Reads the host's locale, model, memory, processor speed and network from the environment, from
 * files under /sys and from system calls. Nothing is cached here, so each call asks again. A file
 * that cannot be read counts as an empty line, which becomes a default model or a speed of 0.
 */
#include "platform/local/host_facts.h"

#include <cstdlib>
#include <fstream>

#include <ifaddrs.h>
#include <net/if.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unistd.h>

namespace lanefall::inline platform {
namespace {

// The European Economic Area, the United Kingdom and Switzerland.
constexpr std::string_view kGdprCountries =
    "AT BE BG CH CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";

std::string FirstLine(const char* file) {
  std::ifstream stream(file);
  std::string line;
  std::getline(stream, line);
  return line;
}

icu::Locale Parse(const std::string& locale) {
  // "pt_BR.UTF-8" becomes "pt_BR". "C.UTF-8" becomes "C", which names no language and is taken as
  // English, with no country.
  const std::string name = locale.substr(0, locale.find_first_of(".@"));
  return icu::Locale(name.empty() || name == "C" || name == "POSIX" ? "en" : name.c_str());
}

}  // namespace

std::string HostLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

std::string LanguageOfLocale(const std::string& locale) {
  icu::Locale parsed = Parse(locale);
  if (std::string_view(parsed.getLanguage()) == "zh") {
    // "zh_TW" names no script. The likely subtags add it, here Hant, while "zh_CN" gets Hans.
    UErrorCode status = U_ZERO_ERROR;
    parsed.addLikelySubtags(status);
    return std::string_view(parsed.getScript()) == "Hant" ? "ChineseTraditional" : "ChineseSimplified";
  }
  icu::UnicodeString name;
  std::string text;
  return parsed.getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

std::string CountryOfLocale(const std::string& locale) { return Parse(locale).getCountry(); }

ConsentRegion ConsentRegionOf(std::string_view country) {
  // The search below would also find an empty string or a single letter in the list.
  if (country.size() != 2) return ConsentRegion::Unknown;
  return kGdprCountries.find(country) == std::string_view::npos ? ConsentRegion::Other : ConsentRegion::Gdpr;
}

std::string HostModel() {
  const std::string model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  return model.empty() ? "Linux computer" : model;
}

// For example, 4,194,304 pages of 4096 bytes give 16384. The cast comes last, as the bytes would
// not fit an `int`.
int HostMemoryMb() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

int HostProcessorKhz() {
  return std::atoi(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str());
}

Reachability HostReachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::None;
  bool connected = false;
  for (const ifaddrs* one = interfaces; one; one = one->ifa_next) {
    // An interface without an address has a null `ifa_addr`.
    const int family = one->ifa_addr ? one->ifa_addr->sa_family : AF_UNSPEC;
    const bool outward = (one->ifa_flags & IFF_RUNNING) && !(one->ifa_flags & IFF_LOOPBACK);
    connected |= outward && (family == AF_INET || family == AF_INET6);
  }
  freeifaddrs(interfaces);
  // A wired connection counts as Wifi too.
  return connected ? Reachability::Wifi : Reachability::None;
}

}  // namespace lanefall::inline platform
