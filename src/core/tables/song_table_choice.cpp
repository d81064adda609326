/*
 * Chooses the song catalogue for a player's market. Market::Current gathers the facts from the
 * records, the device and the configuration, and ChooseSongTable turns them into a table name. The
 * IP region overrides everything; otherwise the SIM country, then the IP country, then the system
 * language gives a suffix, and the platform gives the stem. An Android player with SIM country
 * "br" gets "Tables/SoundData_pt", and one on another system "Tables/SoundDataIOS_pt".
 */
#include "core/tables/song_table_choice.h"

#include <algorithm>

#include "core/const.h"
#include "core/language/languages.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/util/strings.h"
#include "platform/device.h"

namespace lanefall::inline core {
namespace {

using Suffixes = std::initializer_list<std::pair<std::string_view, std::string_view>>;

std::string_view SuffixOf(std::string_view key, Suffixes suffixes) {
  const auto found = std::ranges::find(suffixes, key, &Suffixes::value_type::first);
  // The views point at string literals, so they stay valid after the list of pairs is gone.
  return found == suffixes.end() ? "" : found->second;
}

std::string_view SuffixOfCountry(const std::string& country,
                                 const std::vector<std::string>& arabicCountries) {
  const auto isIt = [&](const std::string& listed) { return Strings::EqualIgnoringCase(listed, country); };
  // The configured list is asked first, so a country named there gets "_ar" even if it also stands
  // below. Until the configuration is loaded, no country matches here.
  if (std::ranges::any_of(arabicCountries, isIt)) return "_ar";
  return SuffixOf(country, {{"ES", "_es"},
                            {"MX", "_es"},
                            {"BR", "_pt"},
                            {"PT", "_pt"},
                            {"JP", "_jp"},
                            {"VN", "_vn"},
                            {"US", "_us"},
                            {"RU", "_ru"}});
}

std::string_view SuffixOfLanguage(std::string_view language) {
  return SuffixOf(language, {{"Portuguese", "_pt"},
                             {"Spanish", "_es"},
                             {"Russian", "_ru"},
                             {"English", "_us"},
                             {"Arabic", "_ar"},
                             {"Turkish", "_ar"},
                             {"Japanese", "_jp"},
                             {"Vietnamese", "_vn"}});
}

}  // namespace

Market Market::Current() {
  RecordDataMgr& records = RecordDataMgr::Instance();
  const DeviceFacts& device = Shared<Device>().Facts();
  return {.inIpRegion = records.IsInIp(),
          .android = device.system == OperatingSystem::Android,
          .simCountry = records.GetRecordDataStr(RecordKey::kGameSIMCountry),
          .ipCountry = records.GetRecordDataStr(RecordKey::kCountryCodeByIp),
          .systemLanguage = SystemLanguage(),
          .channel = records.GameChannel(),
          .arabicCountries = ConfigList(ConfigEntry::kArabicCountries)};
}

std::string ChooseSongTable(const Market& market) {
  if (market.inIpRegion) return "Tables/SoundData_ip";

  std::string country = Strings::Upper(market.simCountry);
  // The comparison follows the upper-casing, so "error" in any case counts as no SIM country.
  if (country.empty() || country == "ERROR") country = Strings::Upper(market.ipCountry);
  // The language counts only when no country is known. A known country without a suffix, such as
  // "DE", gets the plain table whatever the language.
  const std::string suffix(country.empty() ? SuffixOfLanguage(market.systemLanguage)
                                           : SuffixOfCountry(country, market.arabicCountries));
  if (!market.android) return "Tables/SoundDataIOS" + suffix;

  // The song test runs in the US, and among players whose market is not known.
  const bool inSongTest =
      market.channel == Const::songdataChannel && (suffix == "_us" || (suffix.empty() && country.empty()));
  // The suffix stays on in the test: "Tables/SoundData168_us" for the US, and
  // "Tables/SoundData168" when neither country nor language gives one. An unknown country with
  // English as the language also counts as "_us", while "DE" stays out because its country is
  // known.
  return (inSongTest ? "Tables/SoundData168" : "Tables/SoundData") + suffix;
}

}  // namespace lanefall::inline core
