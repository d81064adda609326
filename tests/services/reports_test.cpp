/*
 * Checks which events, revenue records and log lines the analytics and revenue services leave
 * behind. Most tests run on the scripted ad clients: they act through the services, let frames
 * pass where something works over time, and read the journal back with Sent. Restart keeps the
 * data folder, so the journal goes on growing and its counts cover each start of a test. The tests
 * named BeforeTheStart run on the bare platform, where StartServices has not been called, and the
 * last two call a single function without an engine.
 */
#include "core/tables/song_data.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "platform/connectivity.h"
#include "resources/resource_events.h"
#include "services/analytics/analytic_data_helper.h"
#include "services/analytics/sdk_mgr.h"
#include "services/device/network_probes.h"
#include "services/revenue/ad_revenue.h"
#include "services/revenue/thresholds.h"
#include "services/services_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class Reports : public ScriptedAdsTest {
 protected:
  // Feeds the paid event straight to the services, so revenue can be earned without loading or
  // showing an ad.
  static void Earn(double revenue) { UpdatePaidEvent(revenue, "native", "Net"); }
};

TEST_F(Reports, ATypedEventCarriesWhatIsSetAndTheNetwork) {
  const SongData& song = SongDataManager::Instance().GetAllItem().front();
  // Only the id is passed, so the song's name has to be looked up from it. winRate = true comes
  // out as 0.0: the flag asks for the field and is not its value.
  SdkMgr::SendShuShuEvent(Event_DataType::game_finish, {.page = Event_DataPage::pk,
                                                        .songId = song.SongId,
                                                        .gameMode = true,
                                                        .winRate = true,
                                                        .cost = EventCost::video});
  EXPECT_THAT(
      Sent("game_finish"),
      ElementsAre(HasSubstr(fmt::format(R"("page":"pk","song_id":{},"song_name":"{}","mode":1,"winrate":0.0,)"
                                        R"("cost":"video","NetworkLatency":)",
                                        song.SongId, song.Name))));

  SetLocalNetwork(Reachability::None);
  // Frames run between the loss of the network and the event, so that the services can take up the
  // new state.
  Step(7.5);
  // This goes through the resource signal instead of SdkMgr, so it also needs the services to be
  // listening. The name comes out as null for song 9, and the field is still written.
  Shared<ResourceEvents>().onSongLoadFail(9, "gone");
  EXPECT_THAT(
      Sent("song_load_fail"),
      ElementsAre(HasSubstr(R"("song_id":9,"song_name":null,"fail_reason":"gone",)"
                            R"("NetworkLatency":"Unavailable","InitState":"1","NetworkType":"无网络")")));
}

TEST_F(Reports, ThePhonesOwnWordOnItsNetworkHoldsUnlessItCannotBeHad) {
  struct Scripted : Connectivity {
    // On an empty answer value() throws std::bad_optional_access, so nullopt in the cases below
    // stands for a query that fails, not for one that returns nothing.
    std::optional<NetworkInfo> ActiveNetwork() const override { return answer.value(); }
    // Nothing makes the query throw.
    std::optional<NetworkInfo> answer;
  };
  auto& phone = static_cast<Scripted&>(Provide<Connectivity>(std::make_unique<Scripted>()));
  // WiFi is the fallback when the query throws, reports no connection or names another kind. The
  // throwing case follows the mobile one, so it also shows that the last good answer is not held
  // on to.
  const std::pair<std::optional<NetworkInfo>, const char*> cases[] = {
      {NetworkInfo{true, NetworkKind::Mobile}, "移动数据"},
      {std::nullopt, "WiFi"},
      {NetworkInfo{false, NetworkKind::Mobile}, "WiFi"},
      {NetworkInfo{true, NetworkKind::Other}, "WiFi"}};
  for (const auto& [answer, type] : cases) {
    phone.answer = answer;
    // The detector gets a little over five seconds of frames to ask the phone again before its
    // type is read.
    Step(5.1);
    EXPECT_EQ(EnhancedNetworkDetector::Instance().CurrentNetworkType(), type);
  }
}

TEST_F(Reports, TheDeviceIsAnnouncedOnceAndNoKeyIsWritten) {
  // SetUp has already started the services once, so this is the second start on the same data. One
  // device_active against two game_start events shows that the first is remembered across starts.
  Restart();
  EXPECT_THAT(Sent("device_active"), SizeIs(1));
  EXPECT_THAT(Sent("game_start"),
              ElementsAre(HasSubstr(R"("is_first":true)"), HasSubstr(R"("is_first":false)")));
  EXPECT_THAT(Sent("af_install", "attribution"), SizeIs(2));
  EXPECT_THAT(JournalText(), Not(HasSubstr(settings.mediationKey)));
  EXPECT_THAT(JournalText(), Not(HasSubstr(settings.analyticsAppId)));
}

using BeforeTheStart = PlatformTest;

// PlatformTest does nothing in OnStarted, so these calls reach services that were not started. A
// journal file that does not exist counts as an empty one.
TEST_F(BeforeTheStart, EventsAreDropped) {
  SdkMgr::SendPageShow(Event_DataPage::main);
  SdkMgr::SendFireBaseEvent("play_1");
  SdkMgr::SendEventAppsFlyer("af_app_opened");
  EXPECT_EQ(ReadFile(Shared<Journal>().File()).value_or(""), "");
}

TEST_F(BeforeTheStart, DecimalsComeBackFromTheSettingsAsTheyWereStored) {
  // Each text has just enough digits to read back as the same double, as the sixteen for 1.0 / 3
  // show.
  const std::pair<double, std::string_view> kept[] = {{0.1, "0.1"},
                                                      {1.0 / 3, "0.3333333333333333"},
                                                      {-2.5e-300, "-2.5e-300"},
                                                      {123456789.125, "123456789.125"},
                                                      {0, "0"},
                                                      {std::numeric_limits<double>::infinity(), "inf"}};
  for (const auto& [value, text] : kept) {
    AnalyticDataHelper::SetDouble("Earned", value);
    EXPECT_EQ(Shared<Preferences>().GetString("Earned"), text);
    // A new engine has to read the value from the data folder, so the exact comparison covers the
    // stored text too.
    Restart();
    EXPECT_EQ(AnalyticDataHelper::GetDouble("Earned", -1), value) << text;
  }
  // Text that is not wholly one number, a key of another kind and a missing one give the fallback.
  for (const std::string_view text : {"", "1,5", "2.5 ", "+3", "1e400", "abc"})
    EXPECT_EQ(AnalyticDataHelper::StringToDouble(text, -1), -1) << text;
  // The stored integer 7 is not converted to 7.0; a key of the wrong kind counts as unreadable.
  Shared<Preferences>().SetInt("Count", 7);
  EXPECT_EQ(AnalyticDataHelper::GetDouble("Count", -1), -1);
  EXPECT_EQ(AnalyticDataHelper::GetDouble("Never", -1), -1);
}

TEST_F(Reports, RepeatingMarksBeginAgainAndMilestonesPassOnceAcrossARestart) {
  Earn(0.02);
  EXPECT_THAT(Sent("Total_Ads_Revenue_001"), ElementsAre(HasSubstr(R"("value":0.02,)")));
  // The same impression also sends scaled amounts: 0.02 * 0.8 = 0.016 and 0.02 * 0.9 = 0.018, both
  // written as text.
  EXPECT_THAT(Sent("Total_Ads_Revenue_001_08", "second_analytics"),
              ElementsAre(HasSubstr(R"("0.016","NetworkLatency":)")));
  EXPECT_THAT(Sent("Total_Ads_Revenue_001_09", "second_analytics"),
              ElementsAre(HasSubstr(R"("0.018","u":"1")")));
  // The two records part here: one is back at zero after its event, while the other still holds
  // the 0.02.
  EXPECT_EQ(Records().GetRevenue(RecordKey::kTotalAdsRevenueFlag), 0);
  EXPECT_EQ(Records().GetRevenue(RecordKey::kTotalAdsRevenueFlag1), 0.02);

  // Sums carry over each restart. 0.02 + 0.09 = 0.11 brings the first Revenue01, and the later
  // 0.11 is enough by itself for the second. The lifetime total of 0.22 is past 0.1, 0.15 and 0.2
  // but short of 0.25, and a milestone already passed is not sent again.
  Restart();
  Earn(0.09);
  Restart();
  Earn(0.11);
  EXPECT_THAT(Sent("Revenue01", "attribution"), SizeIs(2));
  for (const char* passed : {"ad_revenue01", "ad_revenue015", "ad_revenue02"})
    EXPECT_THAT(Sent(passed), SizeIs(1));
  EXPECT_THAT(Sent("ad_revenue025"), IsEmpty());
}

// The attributed impression is meant for the installs that the recorded ad network brought.
TEST_F(Reports, OnlyAnAttributedInstallReportsItsImpressionsToTheNetwork) {
  constexpr auto kAttributed = "ad_impression_revenue_googleadwords_int";
  // An empty channel and both spellings of organic count as not attributed.
  const struct {
    const char* channel;
    std::size_t sent;
  } cases[] = {{"", 0}, {"Organic", 0}, {"organic", 0}, {"googleadwords_int", 1}};
  for (const auto& [channel, sent] : cases) {
    Records().SetRecordDataStr(RecordKey::kAfChannelName, channel);
    // The journal keeps the events of earlier cases, so only the growth is compared. One count
    // serves both services because each gets the same number of these events.
    const std::size_t before = Sent(kAttributed, "attribution").size();
    Earn(0.01);
    EXPECT_EQ(Sent(kAttributed, "attribution").size() - before, sent) << channel;
    EXPECT_EQ(Sent(kAttributed, "second_analytics").size() - before, sent) << channel;
  }
}

TEST_F(Reports, ANegativeRevenueIsRefusedAndLogged) {
  Records().SetRecordDataStr(RecordKey::kGamePlayCountry, "US");
  // An accepted impression comes first, so the records compared below hold something that a
  // refused one could change.
  Earn(0.05);
  const double lifetime = Records().GetRevenue("ad_revenue01");
  const double today = Records().PlayerRevenue();
  // NaN needs its own case: it compares false with everything, so a plain check for less than zero
  // would let it through.
  for (const double revenue : {-0.03, std::nan("")}) Earn(revenue);
  EXPECT_THAT(Sent("Ad_Impression_Revenue"), SizeIs(1));
  EXPECT_EQ(Records().GetRevenue("ad_revenue01"), lifetime);
  EXPECT_EQ(Records().PlayerRevenue(), today);
  const std::vector<LogLine> log = RecentLog();
  EXPECT_TRUE(std::ranges::any_of(log, [](const LogLine& line) {
    return line.severity == Severity::Warning &&
           line.text.find("revenue -0.03 is refused") != std::string::npos;
  }));
}

// A revenue of 12 brings error events in place of the usual impression event and Revenue01. The
// lifetime milestone is still passed, which shows that the amount was added to the total.
TEST_F(Reports, AnImplausibleImpressionIsAnErrorThatStillCounts) {
  Earn(12);
  EXPECT_THAT(Sent("impression_error"), SizeIs(1));
  EXPECT_THAT(Sent("tachi_error"), SizeIs(3));
  EXPECT_THAT(Sent("Ad_Impression_Revenue"), IsEmpty());
  EXPECT_THAT(Sent("Revenue01"), IsEmpty());
  EXPECT_THAT(Sent("ad_revenue15"), SizeIs(1));
}

TEST_F(Reports, TheDaysStepsAndItsAdValueLastUntilMidnight) {
  Records().SetRecordDataStr(RecordKey::kGamePlayCountry, "US");
  // Reading the steps from the table keeps the test independent of their values. The last,
  // steps[4], is the one that sends Top50Percent, and steps[3] sends Top40Percent.
  const std::vector<double> steps = Const::AdLTV_OneDay_Top_Dic().at("US");
  client->Fill(AdFormat::Rewarded, AdMaxType::Reward_Android, 0.025);
  Earn(steps[4]);
  Restart();
  // Restart has put a new client behind the pointer, with an empty segment. The same 0.07 gives 3
  // here and 6 after midnight, so what the day stored before the restart still weighs in.
  client->Fill(AdFormat::Rewarded, AdMaxType::Reward_Android, 0.07);
  EXPECT_THAT(client->segment, ElementsAre(1, 3));
  // Together with the steps[4] earned before the restart this makes steps[3] + 0.001; the small
  // excess keeps rounding from leaving the sum below the step.
  Earn(steps[3] - steps[4] + 0.001);
  EXPECT_THAT(Sent("AdLTV_OneDay_Top40Percent"), SizeIs(1));

  // A full day later the day's sum starts from zero, so steps[4] alone sends Top50Percent a second
  // time.
  LeaveFor(24 * 3600);
  client->Fill(AdFormat::Rewarded, AdMaxType::Reward_Android, 0.07);
  EXPECT_THAT(client->segment, ElementsAre(1, 6));
  Earn(steps[4]);
  EXPECT_THAT(Sent("AdLTV_OneDay_Top50Percent", "second_analytics"), SizeIs(2));
  EXPECT_THAT(Sent("AdLTV_OneDay_Top30Percent"), IsEmpty());
}

TEST_F(Reports, OnlyAValidThresholdsFileFromTheServerIsKept) {
  const auto file = temp.Path() / "thresholds";
  settings.thresholds = "file://" + file.string();
  // The first text is valid and is kept. The second has one number where five are needed, so after
  // its restart the table must still hold NO and not US.
  for (const char* served : {R"({"NO": [5.0, 4.0, 3.0, 2.0, 1.0]})", R"({"US": [1.0]})"}) {
    ReplaceFile(file, served);
    Restart();
    // The file is fetched in the background, so the table is read only once no request or worker
    // is busy.
    ASSERT_TRUE(StepUntil([] { return !BusyScope::Any(); }));
    EXPECT_THAT(Const::AdLTV_OneDay_Top_Dic(), ElementsAre(testing::Key("NO")));
  }
}

TEST(Thresholds, EachCountryNeedsFiveDecimals) {
  // A number needs a decimal point in its text: 5 and 1e-1 are refused, while 1.0e-1 passes below.
  // One bad country refuses the whole text, even beside a good one such as DE here.
  for (const char* invalid : {"", "{}", "[]", R"({"US": 1.0})", R"({"US": [5, 4, 3, 2, 1]})",
                              R"({"US": [4.0, 3.0, 2.0, 1.0]})", R"({"US": [6.0, 5.0, 4.0, 3.0, 2.0, 1.0]})",
                              R"({"DE": [5.0, 4.0, 3.0, 2.0, 1.0], "US": [5.0, 4.0, "3.0", 2.0, 1.0]})",
                              R"({"US": [0.5, 0.4, 0.3, 0.2, 1e-1]})", R"({"US": [0.5, 0.4, 0.3, 0.2, -1]})"})
    EXPECT_FALSE(ParseRevenueThresholds(invalid)) << invalid;
  for (const char* valid :
       {R"({"US": [0.5, 0.4, 0.3, 0.2, 1.0e-1]})", R"({"U1": [2.0, 1.5, 1.25, 1.0, 0.5]})"})
    EXPECT_TRUE(ParseRevenueThresholds(valid)) << valid;
}

TEST(Latency, EachGradeBeginsAtItsBound) {
  using enum NetworkStatus;
  // Bounds belong to the grade above them: 49 is still Excellent and 50 is Good, 499 is Poor and
  // 500 is Bad. The negative latency gives Unavailable.
  const std::pair<int, NetworkStatus> cases[] = {{-1, Unavailable}, {0, Excellent}, {49, Excellent},
                                                 {50, Good},        {100, Fair},    {200, Poor},
                                                 {499, Poor},       {500, Bad}};
  for (const auto& [milliseconds, grade] : cases)
    EXPECT_EQ(GradeLatency(milliseconds), grade) << milliseconds;
}

}  // namespace
}  // namespace lanefall
