#include <algorithm>

#include "core/language/languages.h"
#include "core/launch.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/util/strings.h"

namespace lanefall::inline core {
namespace {

constexpr std::array kIpRegionCountries{"HK", "GB", "SG", "KR", "CN"};

// The countries that a system language stands in for.
constexpr std::pair<std::string_view, std::string_view> kLanguageOfCountry[]{
    {"US", "English"}, {"JP", "Japanese"}, {"CN", "ChineseSimplified"}, {"RU", "Russian"}};

// Whether the locale, the SIM or the address places the player in a country.
bool IsSeenIn(std::string_view country) {
  // A SIM that could not be read is stored as "Error".
  if (country.empty() || Strings::EqualIgnoringCase(country, "Error")) return false;
  using namespace RecordKey;
  return std::ranges::any_of(
      std::array{kGamePlayCountry, kGameSIMCountry, kCountryCodeByIp}, [&](const char* key) {
        return Strings::EqualIgnoringCase(RecordDataMgr::Instance().GetRecordDataStr(key), country);
      });
}

}  // namespace

bool RecordDataMgr::IsInIp(bool removeAsia) {
  switch (static_cast<RegionOverride>(GetRecordDataInt(RecordKey::kShowIpSongDataDebugDoor))) {
    case RegionOverride::Both:
      return true;
    case RegionOverride::ArabicOnly:
      return removeAsia;
    case RegionOverride::Neither:
      return false;
    case RegionOverride::None:
      break;
  }
  // The Arabic countries are in the configuration; until that is there, the stricter test answers for both.
  if (removeAsia && Launch::Instance().isConfigFinish) {
    return core::SystemLanguage() == "Arabic" ||
           std::ranges::any_of(ConfigList(ConfigEntry::kArabicCountries), IsSeenIn);
  }
  const std::string campaign = GetRecordDataStr(RecordKey::kAfChannelName);
  return campaign.empty() || Strings::EqualIgnoringCase(campaign, "Organic") ||
         std::ranges::any_of(kIpRegionCountries, IsSeenIn);
}

bool RecordDataMgr::IsInTargetIp(std::string_view targetIp, bool removeInIpApi) {
  if (!removeInIpApi && IsInIp()) return false;
  const std::string language = SystemLanguage();
  return IsSeenIn(targetIp) || std::ranges::any_of(kLanguageOfCountry, [&](const auto& pair) {
           return Strings::EqualIgnoringCase(pair.first, targetIp) && pair.second == language;
         });
}

}  // namespace lanefall::inline core
