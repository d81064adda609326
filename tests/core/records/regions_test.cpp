/*
 * Covers the rules that depend on where the player is: the IP and Arabic regions, target
 * countries, the channel drawn from a table, and daily revenue steps. The tests store countries
 * and campaign as records or set them on the simulated device, then ask Records() for the verdict.
 * A changed device setting or table is followed by Restart(), so that the next run starts with it.
 * Channel tests also call InitRecordData, after which GameChannel() gives the result.
 */
#include "core/const.h"
#include "core/records/load_country_info.h"
#include "core/tables/channel_data.h"
#include "core/tables/song_table_choice.h"
#include "engine/net/web_request.h"
#include "engine/scene/node.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

using namespace RecordKey;
using RegionsTest = CoreTest;

TEST_F(RegionsTest, FollowCountriesCampaignAndTheDebugOverride) {
  // Rows two and six differ only in the SIM country: with locale US and a paid campaign the player
  // is outside the IP region, but a Korean SIM brings him back in. An empty campaign or "organic"
  // in either letter case keeps a US player inside. A debug override decides both answers whatever
  // the countries say, as in the last row, where an Egyptian SIM still gives no Arabic region.
  const struct {
    const char *locale, *sim, *address, *campaign;
    RegionOverride debug;
    bool ip, arabic;
  } cases[]{{"US", "Error", "", "", {}, true, false},
            {"US", "", "", "paid", {}, false, false},
            {"US", "", "", "Organic", {}, true, false},
            {"US", "", "", "organic", {}, true, false},
            {"GB", "", "", "paid", {}, true, false},
            {"US", "kr", "", "paid", {}, true, false},
            {"US", "", "EG", "paid", {}, false, true},
            {"US", "", "", "paid", RegionOverride::Both, true, true},
            {"GB", "", "", "", RegionOverride::ArabicOnly, false, true},
            {"GB", "EG", "", "", RegionOverride::Neither, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Records().SetRecordDataStr(kGamePlayCountry, c.locale);
    Records().SetRecordDataStr(kGameSIMCountry, c.sim);
    Records().SetRecordDataStr(kCountryCodeByIp, c.address);
    Records().SetRecordDataStr(kAfChannelName, c.campaign);
    Records().SetRecordDataInt(kShowIpSongDataDebugDoor, static_cast<int>(c.debug));
    EXPECT_EQ(Records().IsInIp(), c.ip);
    EXPECT_EQ(Records().IsInArabicRegion(), c.arabic);
  }
}

TEST_F(RegionsTest, ALanguageStandsInForACountryOutsideTheIpRegion) {
  settings.device.language = "Russian";
  Restart();
  EXPECT_FALSE(Records().IsInTargetIp("RU"));
  // The second argument lets the match go ahead inside the IP region, where the plain call above
  // refuses; letter case does not matter.
  EXPECT_TRUE(Records().IsInTargetIp("ru", true));
  LeaveIpRegion();
  EXPECT_TRUE(Records().IsInTargetIp("RU"));
  EXPECT_FALSE(Records().IsInTargetIp("US"));
  EXPECT_FALSE(Records().IsInTargetIp(""));
}

TEST_F(RegionsTest, TheLookupStoresTheCountryAndAFailureKeepsIt) {
  settings.device.ipCountry = "BR";
  Restart();
  auto& lookup = Node::Create("Lookup").AddComponent<LoadCountryInfo>();
  // The answer comes in a later frame, so the test steps until the record holds it.
  ASSERT_TRUE(StepUntil([] { return Records().GetRecordDataStr(kCountryCodeByIp) == "BR"; }));
  Shared<Web>().offline = true;
  lookup.LoadCountry();
  Step(0.2);
  // The failed request must not blank the country stored by the earlier one.
  EXPECT_EQ(Records().GetRecordDataStr(kCountryCodeByIp), "BR");
}

TEST_F(RegionsTest, AChannelIsDrawnByItsShare) {
  // Shares add up in row order: A covers draws up to 0.5 inclusive and C those up to 0.75, so 0.7
  // gives C and 0.8 gives no channel. Rows with a zero share are passed over, even Z at a draw of
  // 0.
  texts["Tables/Channel"] = Table("Id|Name|Percent\n1|Z|0\n2|A|0.5\n3|B|0\n4|C|0.25");
  const ChannelDataManager& channels = ChannelDataManager::Instance();
  EXPECT_EQ(channels.PickByShare(0)->Name, "A");
  EXPECT_EQ(channels.PickByShare(0.5f)->Name, "A");
  EXPECT_EQ(channels.PickByShare(0.7f)->Name, "C");
  EXPECT_EQ(channels.PickByShare(0.8f), nullptr);
}

TEST_F(RegionsTest, AChannelIsKeptUntilTheTableOrTheVersionChanges) {
  // The single row has a share of 1, so the draw has one possible outcome and a kept channel can
  // be told from a new one.
  const auto launchWithOnly = [&](const std::string& channel) {
    texts["Tables/Channel"] = Table("Id|Name|Percent\n1|" + channel + "|1");
    Restart();
    Records().InitRecordData();
    return Records().GameChannel();
  };
  EXPECT_EQ(launchWithOnly("A"), "A");
  Records().SetChannel("forced");
  // The table is the same as at the last launch, so nothing is drawn and the forced name stays.
  EXPECT_EQ(launchWithOnly("A"), "forced");
  EXPECT_EQ(launchWithOnly("B"), "B");
  // A pick recorded under another version is dropped for "default", though the table has not
  // changed.
  Records().SetRecordDataStr(kChannelPickVersion, "0.9");
  EXPECT_EQ(launchWithOnly("B"), "default");
}

TEST_F(RegionsTest, OnlyARealChangeOfTheChannelTableIsLogged) {
  const auto tableChangesLogged = [] {
    return std::ranges::count_if(RecentLog(), [](const LogLine& line) {
      return line.severity == Severity::Error && line.text == "表格更新";
    });
  };
  const auto launchWithOnly = [&](const std::string& channel) {
    texts["Tables/Channel"] = Table("Id|Name|Percent\n1|" + channel + "|1");
    Restart();
    Records().InitRecordData();
  };
  // The log may already hold such lines, so the test compares against this count and not against
  // zero.
  const auto before = tableChangesLogged();
  launchWithOnly("A");
  // A first launch has no earlier table to compare with, so storing one is not a change.
  EXPECT_EQ(tableChangesLogged(), before);
  launchWithOnly("A");
  EXPECT_EQ(tableChangesLogged(), before);
  launchWithOnly("B");
  EXPECT_EQ(tableChangesLogged(), before + 1);
}

TEST_F(RegionsTest, TheSystemsChineseIsTheSimplifiedOneForEveryRule) {
  settings.device.language = "Chinese";
  Restart();
  LeaveIpRegion();
  EXPECT_TRUE(Records().IsInTargetIp("CN"));
  EXPECT_FALSE(Records().IsInTargetIp("US"));
  EXPECT_EQ(Market::Current().systemLanguage, "ChineseSimplified");
}

// Each step is sent once a day, on the ad that first carries the day's total past it, however the country's
// steps are ordered.
TEST_F(RegionsTest, EachRevenueStepIsReportedOnceADayOnTheAdThatPassesIt) {
  Object listener;
  std::vector<std::string> events;
  Records().OnRevenueStep.Bind(&listener, [&](const std::string& name, double) { events.push_back(name); });
  Records().SetRecordDataStr(kGamePlayCountry, "US");
  // Adds one ad's income to the day's total and returns the steps reported for that ad alone, as
  // the two digits that follow the common prefix of each event name.
  const auto earn = [&](double dollars) {
    events.clear();
    Records().SetPlayerRevenue(Records().PlayerRevenue() + dollars);
    std::string percents;
    for (const std::string& event : events)
      percents += event.substr(std::string_view("AdLTV_OneDay_Top").size(), 2) + " ";
    return percents;
  };
  // Steps are named 10 to 50 by their place in the list and sent from the last to the first. In
  // the first case 0.2 passes four steps at once, 0.25 passes none, and 0.31 passes 0.305, which
  // is "50". The second list falls, so its smallest step, 0.14, is "50" and goes out first, at
  // 0.15.
  const struct {
    std::vector<double> steps;
    std::vector<std::pair<double, const char*>> day;
  } cases[] = {
      {{0.073, 0.1, 0.136, 0.193, 0.305}, {{0.2, "40 30 20 10 "}, {0.05, ""}, {0.06, "50 "}, {0.5, ""}}},
      {{0.9, 0.55, 0.35, 0.22, 0.14}, {{0.1, ""}, {0.05, "50 "}, {0.1, "40 "}, {0.7, "30 20 10 "}, {2, ""}}},
  };
  for (int day = 1; const auto& [steps, ads] : cases) {
    SetNow(fmt::format("2027-01-0{}T09:00:00", day++));
    EXPECT_EQ(Records().PlayerRevenue(), 0) << "a new day";
    Const::AdLTV_OneDay_Top_Dic()["US"] = steps;
    for (const auto& [dollars, sent] : ads) EXPECT_EQ(earn(dollars), sent) << Records().PlayerRevenue();
  }
  SetNow("2027-01-05T09:00:00");
  // The second list is still in place, and on a new date one ad of 1 passes all five steps again.
  EXPECT_EQ(earn(1), "50 40 30 20 10 ");
  Records().SetRecordDataStr(kGamePlayCountry, "NO");
  EXPECT_EQ(earn(1), "") << "a country without steps";
}

}  // namespace
}  // namespace lanefall
