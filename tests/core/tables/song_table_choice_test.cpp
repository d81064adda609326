/*
 * Tabulates which song table ChooseSongTable picks for a market, with no game running.
 */
#include "core/tables/song_table_choice.h"

#include <gtest/gtest.h>

namespace lanefall {
namespace {

TEST(SongTableChoiceTest, GoesBySimThenAddressThenLanguage) {
  const std::string kTest = "songdata168";
  // The first usable source decides. A SIM of "Error" is passed over for the address, but "DE" is
  // a country without a table of its own, so it gives the plain table and the Russian language is
  // not asked. The test channel changes the US and the plain table, not the Portuguese one.
  const std::pair<Market, std::string> cases[]{
      {{.inIpRegion = true, .simCountry = "JP"}, "SoundData_ip"},
      {{.simCountry = "jp", .ipCountry = "US"}, "SoundData_jp"},
      {{.simCountry = "Error", .ipCountry = "mx"}, "SoundData_es"},
      {{.simCountry = "EG", .arabicCountries = {"sa", "eg"}}, "SoundData_ar"},
      {{.simCountry = "DE", .systemLanguage = "Russian", .channel = kTest}, "SoundData"},
      {{.ipCountry = "US", .channel = kTest}, "SoundData168_us"},
      {{.ipCountry = "BR", .channel = kTest}, "SoundData_pt"},
      {{.systemLanguage = "German", .channel = kTest}, "SoundData168"},
      {{.systemLanguage = "English"}, "SoundData_us"},
      {{.systemLanguage = "Turkish"}, "SoundData_ar"},
      {{.android = false, .systemLanguage = "English", .channel = kTest}, "SoundDataIOS_us"},
      {{.android = false, .simCountry = "DE"}, "SoundDataIOS"}};
  for (const auto& [market, table] : cases) EXPECT_EQ(ChooseSongTable(market), "Tables/" + table);
}

}  // namespace
}  // namespace lanefall
