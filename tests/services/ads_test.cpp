/*
 * Drives the ad services and checks who is paid, what is reported and whether the clock runs again
 * afterwards. The scripted tests load an ad through a mediation client or a native bridge, ask for
 * it through the game's own entry points, and then send the network's answers one at a time in a
 * chosen order. The house tests run frames and tap the views of a built-in ad instead. Records and
 * sent events build up over the cases of a table, so looping tests compare with values taken
 * before each case.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/en_us.h"
#include "core/global_func.h"
#include "core/tables/global_data.h"
#include "core/time/calendar.h"
#include "engine/base/log.h"
#include "services/ads/ad_requests.h"
#include "services/ads/mediation_adapter.h"
#include "services/ads/more_adi_mgr.h"
#include "services/ads/open_ad_manager.h"
#include "services/services_test.h"

namespace lanefall {
namespace {

using namespace AdMaxType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

float TimeScale() { return Shared<Clock>().TimeScale(); }

// Lower-case steps go to the mediation client and upper-case ones to the native bridge, so one
// string can script an ad of either source. The letters answer for whichever ad is shown at that
// moment.
class AdRules : public ScriptedAdsTest {
 protected:
  void Answer(char step) {
    const AdInfo ad = client->shown;
    if (step == 'd') client->onDisplayed(ad);
    if (step == 'r') client->onRewarded(ad);
    if (step == 'h') client->onHidden(ad);
    if (step == 'f') client->onDisplayFailed(ad, "broken");
    // The bridge packs its fields into one string divided by '*', and their order depends on the
    // message: price, network and unit for a display, network and unit for a close, unit and
    // reason for an error.
    if (step == 'S') bridge->onMessage(NativeAdBridge::kShown, "0.02*Net*" + bridge->shown);
    if (step == 'C') bridge->onMessage(NativeAdBridge::kClosed, "Net*" + bridge->shown);
    if (step == 'E') bridge->onMessage(NativeAdBridge::kError, bridge->shown + "*broken");
  }
  void Answer(std::string_view steps) {
    for (const char step : steps) Answer(step);
  }
  std::string Winner(bool useInter, bool useReward) {
    const MaxPriceData* winner = NativeSDKManager::Instance().NativeSDKPriceHigh(useInter, useReward);
    return winner ? winner->adUnitId : "";
  }
  static int RewardsToday() { return Records().GetRecordDataForDayInt(RecordKey::kADVDailyCount); }
};

TEST_F(AdRules, EveryOrderOfAnswersPaysOnceOrNeverAndRestoresTime) {
  const struct {
    AdFormat loaded;
    const char* answers;
    // The first is what the requester is paid, the second what the day's record grows by. They
    // differ for "dhr", where the reward follows the close and is paid but not counted, and for
    // interstitial and native substitutes, which pay without a reward callback and are not counted
    // either.
    int rewards, counted;
  } cases[] = {{AdFormat::Rewarded, "drh", 1, 1},    {AdFormat::Rewarded, "dhr", 1, 0},
               {AdFormat::Rewarded, "dh", 0, 0},     {AdFormat::Rewarded, "drhh", 1, 1},
               {AdFormat::Rewarded, "f", 0, 0},      {AdFormat::Rewarded, "fhr", 0, 0},
               {AdFormat::Interstitial, "dh", 1, 0}, {AdFormat::Interstitial, "f", 0, 0},
               {AdFormat::Native, "SC", 1, 0},       {AdFormat::Native, "SCC", 1, 0},
               {AdFormat::Native, "E", 0, 0}};
  for (const auto& [loaded, answers, rewards, counted] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", NameOf(loaded), answers));
    if (loaded == AdFormat::Native) {
      bridge->Fill(1, 0.02);
    } else {
      client->Fill(loaded, loaded == AdFormat::Rewarded ? Reward_Android : Interstitial_android);
    }
    Requester requester, secondTap;
    bool over = false;
    Ads().OnAdvClosed.Bind(&requester, [&] { over = true; });
    const int before = RewardsToday();

    Ads().ShowRewardAds(AdType::Revive, &requester);
    Ads().ShowRewardAds(AdType::Revive, &secondTap);
    // The other rewarded unit fails to load during the ad. Were that taken for the end of this ad,
    // time would run again and the next check would fail.
    client->onLoadFailed({Reward_Android1, AdFormat::Rewarded}, "no fill");
    EXPECT_EQ(TimeScale(), 0);
    Answer(answers);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(over);

    // A later, unrelated ad pays nobody.
    client->Fill(AdFormat::Interstitial, Interstitial_android);
    // Interstitials can pay a rewarded request, so a requester left over from the first ad would
    // be paid a second time by this one.
    ASSERT_TRUE(Ads().ShowInterstitialVideo(AdType::ReusltAd));
    Answer("dh");
    EXPECT_EQ(requester.rewards, rewards);
    EXPECT_EQ(secondTap.rewards, 0);
    EXPECT_EQ(RewardsToday() - before, counted);
  }
}

// A shop that asks for skins X and Y, and a list whose cards ask for songs a and b: each grants the item of
// the request that its reward belongs to, and marks with '*' one that answers a request older than the last.
struct ItemRequester : Object, IAdRewardedItem {
  // Held by reference so that two requesters can write into one string, which then records the
  // order of grants between them. The string has to outlive both.
  explicit ItemRequester(std::string& granted) : granted(granted) {}
  void OnAdRewarded(bool latest, int item) override {
    granted += static_cast<char>(item);
    if (!latest) granted += '*';
  }
  std::string& granted;
};

// Each step is a word: "1X" asks for X and shows it on rewarded unit 1 ("2X" on unit 2); "rX", "hX" and "fX"
// are the reward, the close and the display failure of the ad shown for X, which name only its unit; "w61"
// waits 61 seconds.
TEST_F(AdRules, EachWatchedAdUnlocksItsOwnItemOnceAndASkippedOneNothing) {
  // Take "1X hX 2Y rX rY hY": X closes unpaid, Y is shown on the other unit, and X's late reward
  // then grants X with a star because Y is now the latest request. Y's reward comes before its
  // close and is the only one counted, which gives "X*Y" and 1.
  const struct {
    const char* steps;
    const char* granted;
    int counted;
  } cases[] = {
      {"1X rX hX", "X", 1},
      {"1X hX rX", "X", 0},
      {"1X hX", "", 0},
      {"1X rX rX hX hX", "X", 1},
      {"1X hX rX rX", "X", 0},
      // A late reward unlocks its own skin, not the one asked for since, and is no answer to the later
      // request.
      {"1X hX 2Y rY hY rX", "YX*", 1},
      {"1X hX 2Y rX rY hY", "X*Y", 1},
      {"1a ha 2X rX hX ra", "Xa*", 1},
      {"1a ha 2b hb rb ra", "ba*", 0},
      // Once the next ad of its unit is shown, a report of that unit is never the skipped ad's.
      {"1X hX 1Y rY rY hY", "Y", 1},
      {"1a ha 1b rb hb ra", "b", 1},
      {"1X hX 1Y hY rY", "Y", 0},
      {"1X hX 1Y hY rY rX", "Y", 0},
      // A reward comes soon after the close, or never.
      {"1X hX w30 rX", "X", 0},
      {"1X hX w61 rX", "", 0},
      {"1X fX rX 2Y rY hY", "Y", 1},
      {"1X rX hX 2Y fY rY", "X", 1},
  };
  for (const auto& [steps, granted, counted] : cases) {
    SCOPED_TRACE(steps);
    std::string unlocked;
    ItemRequester shop(unlocked), cards(unlocked);
    std::map<char, AdInfo> adFor;
    const int before = RewardsToday();
    const std::size_t reported = Sent("adv_reward_success").size();
    for (const std::string& step : Strings::Split(steps, ' ')) {
      const char item = step[1];
      if (step[0] == 'w') {
        for (int i = 0, frames = std::stoi(step.substr(1)) * 4; i < frames; ++i)
          Engine::Current().RunFrame(0.25);
      } else if (std::isdigit(step[0])) {
        const char* unit = step[0] == '2' ? Reward_Android1 : Reward_Android;
        client->Fill(AdFormat::Rewarded, unit);
        ItemRequester& requester = std::islower(item) ? cards : shop;
        // The item travels with the request and comes back in OnAdRewarded, which is how one
        // requester tells the rewards of several ads apart.
        RequestRewardedAd({&requester, item},
                          {AdType::UnlockSkin, Event_DataPage::shop, AdSituation::UnlockSkin});
        // Ends the test if another ad was chosen, since the later steps would then answer for the
        // wrong unit.
        ASSERT_EQ(client->shown.adUnitId, unit);
        client->onDisplayed(adFor[item] = client->shown);
      } else {
        // at() throws for an item that was never shown, so a mistyped script fails instead of
        // answering for an empty ad.
        const AdInfo& ad = adFor.at(item);
        if (step[0] == 'r') client->onRewarded(ad);
        if (step[0] == 'h') client->onHidden(ad);
        if (step[0] == 'f') client->onDisplayFailed(ad, "broken");
      }
    }
    EXPECT_EQ(unlocked, granted);
    // A grant adds one letter, and a late one a star as well, so "YX*" is three characters less
    // one star: two reports.
    EXPECT_EQ(Sent("adv_reward_success").size() - reported,
              unlocked.size() - std::ranges::count(unlocked, '*'))
        << "once for each, and only those";
    EXPECT_EQ(RewardsToday() - before, counted);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Ads().IsAdOnScreen());
  }
}

// The events name the unit that is shown: the richer of those ready, and the first of equals.
TEST_F(AdRules, TheRewardedEventsNameTheUnitThatIsShown) {
  const struct {
    double first, second;
    const char* alias;
  } cases[] = {{0.01, 0.02, "Adv2"}, {0.02, 0.01, "Adv1"}, {0.01, 0.01, "Adv1"}};
  for (const auto& [first, second, alias] : cases) {
    SCOPED_TRACE(alias);
    client->Fill(AdFormat::Rewarded, Reward_Android, first);
    client->Fill(AdFormat::Rewarded, Reward_Android1, second);
    Requester requester;
    Ads().ShowRewardAds(AdType::AdHp, &requester);
    EXPECT_EQ(AdMax::AliasOf(client->shown.adUnitId), alias);
    Answer("drh");
    const std::string named = fmt::format(R"("ad_unit_id":"{}")", alias);
    EXPECT_THAT(Sent("adv_should_show").back(), HasSubstr(named));
    EXPECT_THAT(Sent("adv_request_success").back(), HasSubstr(named));
    client->ready.clear();
  }
}

// The requester retires between the request and the answers, while the object itself lives on in
// the test so that its count can still be read.
TEST_F(AdRules, ARequesterThatIsGoneIsNotCalled) {
  struct Closing : Requester {
    using Requester::Retire;
  } requester;
  client->Fill(AdFormat::Rewarded, Reward_Android);
  Ads().ShowRewardAds(AdType::AdHp, &requester);
  requester.Retire();
  Answer("drh");
  EXPECT_EQ(requester.rewards, 0);
}

// The late reward of an ad whose requester has gone is that ad's still, and pays no later requester.
TEST_F(AdRules, ALateRewardOfARequesterThatIsGonePaysNobodyElse) {
  struct Closing : Requester {
    using Requester::Retire;
  } gone;
  Requester next;
  client->Fill(AdFormat::Rewarded, Reward_Android);
  Ads().ShowRewardAds(AdType::AdHp, &gone);
  Answer("dh");
  gone.Retire();
  // The late reward arrives with nobody to take it, and has to be used up here. Left pending, it
  // could fall to the next request on the same unit, which the check made before that ad's own
  // answers would show.
  Answer("r");
  client->Fill(AdFormat::Rewarded, Reward_Android);
  Ads().ShowRewardAds(AdType::AdHp, &next);
  EXPECT_EQ(next.rewards, 0);
  Answer("drh");
  EXPECT_EQ(next.rewards, 1);
}

// A window that asks for a song and is closed before the reward comes, as the shortfall and result windows
// are: the grant travels with the request and pays all the same, once, under its own request's page, though
// another page has asked since. With no grant and no window, the reward pays nothing and is not reported; nor
// is one whose grant finds its item the player's already, as an earlier ad or coins made it, though it takes
// on the player who still waits at the window for the latest request; nor one that finds nothing left.
TEST_F(AdRules, AGrantIsGivenWhateverBecameOfTheWindowThatAskedForIt) {
  struct Closing : Requester {
    using Requester::Retire;
  };
  // Differs from Granted::Nothing: here the request carries no grant at all, there it carries one
  // that finds nothing left to give.
  constexpr std::optional<Granted> kNoGrant;
  const struct {
    // What the grant answers.
    std::optional<Granted> answer;
    // "r" the reward, "h" the close, "x" the window closes, "2" another page asks for an ad.
    const char* steps;
    int granted, reported;
    // The calls of the window that waits for the reward.
    int told;
  } cases[] = {{Granted::Given, "rxh", 1, 1, 0},  {Granted::Given, "hxr", 1, 1, 0},
               {Granted::Given, "hx2r", 1, 1, 0}, {Granted::Given, "hx2rr", 1, 1, 0},
               {kNoGrant, "hx2r", 0, 0, 0},       {kNoGrant, "hxr", 0, 0, 0},
               {Granted::Owned, "hx2r", 0, 0, 0}, {Granted::Owned, "h2r", 0, 0, 0},
               {Granted::Owned, "hr", 0, 0, 1},   {Granted::Owned, "hrr", 0, 0, 1},
               {Granted::Nothing, "hr", 0, 0, 0}, {Granted::Owned, "rh", 0, 0, 1},
               {Granted::Nothing, "rh", 0, 0, 0}};
  // Trace "hx2r" with a grant that gives: the first ad closes, its window retires, another page
  // shows an ad on the second unit, and the first ad's reward then runs the grant once and is
  // reported once. In "h2r" the window is still open but no longer the latest to ask, so it is not
  // told.
  for (const auto& [answer, steps, granted, reported, told] : cases) {
    // Indexed by the value of the enum, so these names have to follow the order of Granted and
    // grow with it.
    constexpr const char* kAnswers[] = {"grant", "owned", "spent grant"};
    SCOPED_TRACE(fmt::format("{} {}", answer ? kAnswers[static_cast<int>(*answer)] : "no grant", steps));
    int grants = 0;
    // Handed over only for cases that have an answer, which is what makes reading *answer valid
    // inside it.
    const AdGrant grant = [&, answer](const AdAnalticData& request) {
      if (*answer != Granted::Given) return *answer;
      ++grants;
      ReportAdUnlock(request);
      return Granted::Given;
    };
    Closing window;
    Requester other;
    const std::size_t rewardsBefore = Sent("adv_reward_success").size();
    const std::size_t unlocksBefore = Sent("advunlock_sucess").size();
    client->Fill(AdFormat::Rewarded, Reward_Android);
    RequestRewardedAd(answer ? AdRequester(&window, grant) : AdRequester(&window),
                      {AdType::UnlockSong, Event_DataPage::result, AdSituation::NextSong});
    // Kept from before step '2', which changes client->shown, because the r and h steps must go on
    // answering for the first ad.
    const AdInfo ad = client->shown;
    client->onDisplayed(ad);
    for (const char step : std::string_view(steps)) {
      if (step == 'r') client->onRewarded(ad);
      if (step == 'h') client->onHidden(ad);
      if (step == 'x') window.Retire();
      if (step == '2') {
        client->Fill(AdFormat::Rewarded, Reward_Android1);
        RequestRewardedAd(&other, {AdType::AddCoin, Event_DataPage::insuffcient, AdSituation::DailyCoins});
        client->onDisplayed(client->shown);
      }
    }
    EXPECT_EQ(grants, granted);
    EXPECT_EQ(window.rewards, told);
    EXPECT_EQ(window.lateRewards, 0) << "the window is gone, or the player asked for another ad since";
    EXPECT_EQ(Sent("adv_reward_success").size() - rewardsBefore, static_cast<std::size_t>(reported));
    const std::vector<std::string> unlocks = Sent("advunlock_sucess");
    ASSERT_EQ(unlocks.size() - unlocksBefore, static_cast<std::size_t>(granted));
    if (granted > 0) {
      // The second page asks as insuffcient, so finding result here shows that the later request
      // did not overwrite the one being paid.
      EXPECT_THAT(unlocks.back(), HasSubstr(R"("page":"result","event_situation":2,)"));
    }
    if (std::string_view(steps).find('2') != std::string_view::npos) client->onHidden(client->shown);
  }
}

TEST_F(AdRules, TimeStopsOnlyForAnAdThatShowsAndStaysStoppedOnThePausePage) {
  // With nothing loaded the call must leave the clock running, as no close would ever come to
  // start it again.
  Ads().adn->showInterstitialVideo();
  EXPECT_EQ(TimeScale(), 1);

  client->Fill(AdFormat::Interstitial, Interstitial_android);
  Ads().adn->showInterstitialVideo();
  // The game enters its pause page underneath the ad, so closing the ad must not start the clock
  // that the page holds.
  stage = GameStage::GamePause;
  Answer("dh");
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(AdRules, WithNothingLoadedARequestWaitsAndTriesOnceMore) {
  const Node& overlay = UIRoot::Instance().GetNode().Get("AdWaiting");
  Requester requester;
  int failures = 0;
  Ads().OnAdsLoadFailed.Bind(&requester, [&] { ++failures; });

  Ads().ShowRewardAds(AdType::AdHp, &requester);
  // The wait lasts about three seconds: after 2.9 the overlay is still up, and at 3.1 it is gone
  // and one failure has been told.
  Step(2.9);
  EXPECT_TRUE(overlay.ActiveSelf());
  Step(0.2);
  EXPECT_FALSE(overlay.ActiveSelf());
  EXPECT_EQ(failures, 1);

  Ads().ShowRewardAds(AdType::AdHp, &requester);
  // Both units are filled only after the request, so just the second try at the end of the wait
  // can show them. It takes the richer one, 0.02 over 0.01.
  client->Fill(AdFormat::Rewarded, Reward_Android, 0.01);
  client->Fill(AdFormat::Rewarded, Reward_Android1, 0.02);
  Step(3.1);
  EXPECT_EQ(client->shown.adUnitId, Reward_Android1);
  Answer("drh");
  EXPECT_EQ(requester.rewards, 1);
}

TEST_F(AdRules, TheDailyCapsEndAtMidnight) {
  // With these counts both formats are refused for the day although an ad of each is loaded. A
  // refusal must use up neither ad, show the toast and leave the clock running.
  Records().SetRecordDataForDayInt(RecordKey::kADVDailyCount, 30);
  Records().SetRecordDataForDayInt(RecordKey::kADIDailyCount, 20);
  client->Fill(AdFormat::Rewarded, Reward_Android);
  client->Fill(AdFormat::Interstitial, Interstitial_android);
  Requester requester;
  Ads().ShowRewardAds(AdType::AdHp, &requester);
  EXPECT_FALSE(Ads().ShowInterstitialVideo(AdType::ReusltAd));
  EXPECT_THAT(client->ready, SizeIs(2));
  EXPECT_TRUE(UIRoot::Instance().GetNode().Get("Toast").ActiveSelf());
  EXPECT_EQ(TimeScale(), 1);

  LeaveFor(24 * 3600);
  Ads().ShowRewardAds(AdType::AdHp, &requester);
  Answer("drh");
  EXPECT_EQ(requester.rewards, 1);
  EXPECT_FALSE(RequestResultInterstitial()) << "a rewarded ad starts the cool-down";
  LeaveFor(ConfigValue(ConfigEntry::kInterstitialGapSeconds) + 2);
  EXPECT_TRUE(RequestResultInterstitial());
}

TEST_F(AdRules, ASubstituteIsReportedAsAnInterstitialOfTheRequestersPage) {
  // Only an interstitial is loaded, so it stands in for the rewarded ad that was asked for. The
  // request is still reported with ads_type 2, while the display says 1 and names the interstitial
  // unit, Adi1.
  client->Fill(AdFormat::Interstitial, Interstitial_android);
  Requester requester;
  const AdGrant report = [](const AdAnalticData& request) {
    ReportAdUnlock(request);
    return Granted::Given;
  };
  RequestRewardedAd({&requester, report}, {AdType::UnlockSkin, Event_DataPage::shop, AdSituation::UnlockSkin,
                                           UMengHelper::kShopSkin, 4002});
  Answer("dh");
  EXPECT_THAT(Sent("ads_request"),
              ElementsAre(HasSubstr(R"("page":"shop","event_situation":3,"ads_type":2)")));
  EXPECT_THAT(Sent("ads_show"), ElementsAre(HasSubstr(R"("ads_type":1,"ad_unit_id":"Adi1")")));
  EXPECT_THAT(Sent("advunlock_sucess"), ElementsAre(HasSubstr(R"("event_situation":3,"item_id":4002)")));
}

TEST_F(AdRules, ThePriceRace) {
  EXPECT_EQ(Winner(true, true), "");
  client->Fill(AdFormat::Rewarded, Reward_Android, 0.015);
  client->Fill(AdFormat::Rewarded, Reward_Android1, 0.001);
  // Bridge slots count from 1 and kNativeUnits from 0, so slot 3 is kNativeUnits[2].
  bridge->Fill(3, 0.012);
  bridge->Fill(7, 0.02);
  // The 0.02 in slot 7 beats the 0.015 of the first rewarded unit. Refilled at 0.01, slot 7 drops
  // behind and the rewarded unit wins. With rewarded units left out, slot 3 leads at 0.012.
  EXPECT_EQ(Winner(false, true), kNativeUnits[6]);
  bridge->Fill(7, 0.01);
  EXPECT_EQ(Winner(false, true), Reward_Android);
  EXPECT_EQ(Winner(true, false), kNativeUnits[2]);

  // Kept out of the race, the mediation's ads are only the fall-back. In Russia they always join.
  GlobalDataManager::Instance().SetConfingValue(ConfigEntry::kNativeOnlyPriceRace, 1);
  EXPECT_EQ(Winner(false, true), kNativeUnits[2]);
  Records().SetRecordDataStr(RecordKey::kCountryCodeByIp, "ru");
  EXPECT_EQ(Winner(false, true), Reward_Android);
  Records().SetRecordDataStr(RecordKey::kCountryCodeByIp, "US");
  for (const int slot : {3, 7}) bridge->onMessage(NativeAdBridge::kError, kNativeUnits[slot - 1]);
  // With both native slots gone the fall-back decides, and not by price: Reward_Android1 is taken
  // at 0.001 though Reward_Android has 0.015.
  EXPECT_EQ(Winner(false, true), Reward_Android1);
  EXPECT_EQ(bridge->loads[kNativeUnits[2]], 1) << "a slot that failed is not asked for again";
}

// A rewarded unit's price leaves the race with its own ad; the other unit's stays.
TEST_F(AdRules, EachRewardedUnitLeavesTheRaceWithItsOwnAd) {
  for (const auto& [richer, other] :
       {std::pair{Reward_Android, Reward_Android1}, {Reward_Android1, Reward_Android}}) {
    SCOPED_TRACE(AdMax::AliasOf(richer));
    client->Fill(AdFormat::Rewarded, richer, 0.02);
    client->Fill(AdFormat::Rewarded, other, 0.01);
    EXPECT_EQ(Winner(false, true), richer);
    Requester requester;
    Ads().ShowRewardAds(AdType::AdHp, &requester);
    ASSERT_EQ(client->shown.adUnitId, richer);
    Answer("drh");
    EXPECT_EQ(requester.rewards, 1);
    // The 0.02 has to go with the ad that was shown. Left behind, it would win again for a unit
    // with nothing to show.
    EXPECT_EQ(Winner(false, true), other);
  }
}

TEST_F(AdRules, AClickOnAnInterstitialOrARewardedAdReachesTheManagersLog) {
  const struct {
    AdFormat format;
    const char* unit;
    const char* line;
  } cases[] = {{AdFormat::Interstitial, Interstitial_android, "[AdManager] The interstitial was clicked"},
               {AdFormat::Rewarded, Reward_Android1, "[AdManager] The rewarded ad was clicked"},
               {AdFormat::Banner, Banner_Android, "[AdManager] BANNER clicked"}};
  for (const auto& [format, unit, line] : cases) {
    client->onClicked({unit, format, "Net", 0.01});
    EXPECT_EQ(RecentLog().back().text, line);
  }
}

// Each native event names the ad that it is about, not the one shown before it.
TEST_F(AdRules, NativeEventsCarryTheirOwnAdsTypeAndPage) {
  bridge->Fill(1, 0.05);
  ASSERT_TRUE(GlobalFunc::ShowNativeAd("hometag"));
  Answer("SC");
  EXPECT_THAT(Sent("native_show").back(), HasSubstr(R"("page":"hometag")"));

  Records().SetRecordDataStr(RecordKey::kNativeNormalCdRecord, "");
  bridge->Fill(2, 0.05);
  Requester requester;
  // With just a native ad loaded, the rewarded request is served by it. Its events must say adv
  // and advnative, not the hometag of the ad before.
  Ads().ShowRewardAds(AdType::UnlockSkin, &requester);
  EXPECT_THAT(Sent("native_shouldshow").back(),
              HasSubstr(R"("position":"adv","native_situation":"advnative")"));
  EXPECT_THAT(Sent("native_shouldshow").back(), HasSubstr(R"("type":"adv","ad_position":"adv")"));
  Answer("SC");
  EXPECT_EQ(requester.rewards, 1);
  EXPECT_THAT(Sent("native_show").back(), HasSubstr(R"("page":"advnative","native_situation":"advnative")"));

  bridge->Fill(3, 0.05);
  MoreAdiMgr::Instance().ShowStayAdi();
  EXPECT_THAT(Sent("native_shouldshow").back(),
              HasSubstr(R"("position":"adi","native_situation":"adinative")"));
  Answer("SC");
  EXPECT_THAT(Sent("native_show").back(), HasSubstr(R"("page":"staynative")"));
}

// After the clock has been set back, the last ad's time lies ahead; it counts as long past.
TEST_F(AdRules, AnAdTimeAheadOfTheClockDoesNotHoldAdsBack) {
  // Writes the last ad's time into both records, each in its own text format. A negative argument
  // puts it ahead of the clock, so -3600 means an hour from now.
  const auto storeAgo = [](double seconds) {
    const auto when = LocalNow() - std::chrono::milliseconds(std::lround(seconds * 1000));
    Records().SetRecordDataStr(RecordKey::kPrepareAdiTime, EnUs::InvariantDateTime(when));
    Records().SetRecordDataStr(RecordKey::kNativeNormalCdRecord, EnUs::DateTime(when));
  };
  const double gap = ConfigValue(ConfigEntry::kInterstitialGapSeconds);
  // Half the gap is still cooling down, and the gap plus two seconds is over. A time one second or
  // one hour ahead must count as over too: taken literally, it would hold ads back until the clock
  // had caught up with it.
  const struct {
    double ago;
    bool coolingDown;
  } cases[] = {{gap / 2, true}, {gap + 2, false}, {-3600, false}, {-1, false}};
  storeAgo(1);
  EXPECT_FALSE(GlobalFunc::IsNativeAdAllowed()) << "just after an ad";
  for (const auto& [ago, coolingDown] : cases) {
    storeAgo(ago);
    EXPECT_EQ(GlobalFunc::IsInterstitialCoolingDown(), coolingDown) << ago;
    if (ago < 0) {
      EXPECT_TRUE(GlobalFunc::IsNativeAdAllowed()) << ago;
    }
  }
}

TEST_F(AdRules, UnreadableBridgeMessagesReportNothingAndLeaveNoAdOnScreen) {
  for (const char* text : {"", "0.5", "cheap*Net*cc55dd66ee77ff88"})
    bridge->onMessage(NativeAdBridge::kLoaded, text);
  EXPECT_FALSE(NativeSDKManager::Instance().CanShowNative());

  bridge->Fill(1, 0.01);
  ASSERT_TRUE(GlobalFunc::ShowNativeAd("hometag"));
  // The common number parsers accept the word nan, so a price needs a check of its value besides
  // the check that it can be parsed.
  for (const char* text : {"", "0.01*Net", "nan*Net*unit"}) bridge->onMessage(NativeAdBridge::kShown, text);
  bridge->onMessage(NativeAdBridge::kClicked, "x");
  // A close that names no unit still has to end the ad, or the clock would stay stopped with
  // nothing left to start it.
  bridge->onMessage(NativeAdBridge::kClosed, "");
  for (const char* event : {"native_show", "native_click", "Ad_Impression_Revenue"})
    EXPECT_THAT(Sent(event), IsEmpty()) << event;
  EXPECT_FALSE(Ads().IsAdOnScreen());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(bridge->loads[kNativeUnits[0]], 2);
}

TEST_F(AdRules, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
  // Measures, for each failure in a row, how long the unit's next load takes to come. The load
  // count is read before the failure is reported, so a load that starts within the call itself is
  // noticed too and gives 0.
  const auto delays = [this](AdFormat format, const char* unit, int failures) {
    std::vector<long> seconds;
    while (failures-- > 0) {
      const double start = Shared<Clock>().Time();
      const int before = client->loads[unit];
      client->onLoadFailed({unit, format}, "no fill");
      // The limit of 100 seconds lies above the longest wait, 64, so a retry that never comes
      // yields a wrong number rather than an endless loop.
      while (client->loads[unit] == before && Shared<Clock>().Time() < start + 100)
        Engine::Current().RunFrame(0.25);
      seconds.push_back(std::lround(Shared<Clock>().Time() - start));
    }
    return seconds;
  };
  // The wait doubles from 2 to 64 seconds and then starts over, so the seventh failure waits 2
  // again.
  EXPECT_THAT(delays(AdFormat::Interstitial, Interstitial_android, 7), ElementsAre(2, 4, 8, 16, 32, 64, 2));
  // The app-open ad differs after 64: its seventh retry comes at once, and the eighth failure
  // starts again from 2.
  EXPECT_THAT(delays(AdFormat::AppOpen, OpenID, 8), ElementsAre(2, 4, 8, 16, 32, 64, 0, 2));
  EXPECT_THAT(delays(AdFormat::Rewarded, Reward_Android, 3), ElementsAre(2, 4, 8));
  client->Fill(AdFormat::Rewarded, Reward_Android1);
  // A fourth failure in a row would have waited 16. The other rewarded unit's success in between
  // sets the count back, hence 2.
  EXPECT_THAT(delays(AdFormat::Rewarded, Reward_Android, 1), ElementsAre(2));

  // One unit's failure does not put off the other's retry.
  client->ready.clear();
  client->onLoadFailed({Reward_Android1, AdFormat::Rewarded}, "no fill");
  // Reward_Android has failed once since the count was set back, so this is its second failure and
  // waits 4.
  EXPECT_THAT(delays(AdFormat::Rewarded, Reward_Android, 1), ElementsAre(4));
}

// With both rewarded units failing every load, as when no ads are to be had, each keeps its own count.
TEST_F(AdRules, TwoFailingRewardedUnitsEachWaitTwoFourEightSeconds) {
  std::map<std::string, std::vector<long>> delays;
  std::map<std::string, double> failedAt;
  std::map<std::string, int> loads;
  for (const char* unit : kRewardedUnits) {
    client->onLoadFailed({unit, AdFormat::Rewarded}, "no fill");
    failedAt[unit] = Shared<Clock>().Time();
    loads[unit] = client->loads[unit];
  }
  // Seven waits add up to 2+4+8+16+32+64+2, or 128 seconds, so 200 leave room for all of them.
  for (const double start = Shared<Clock>().Time(); Shared<Clock>().Time() < start + 200;) {
    Engine::Current().RunFrame(0.25);
    for (const char* unit : kRewardedUnits) {
      if (client->loads[unit] == loads[unit]) continue;
      EXPECT_EQ(client->loads[unit] - loads[unit], 1) << "one load for each failure";
      loads[unit] = client->loads[unit];
      delays[unit].push_back(std::lround(Shared<Clock>().Time() - failedAt[unit]));
      client->onLoadFailed({unit, AdFormat::Rewarded}, "no fill");
      failedAt[unit] = Shared<Clock>().Time();
    }
  }
  for (const char* unit : kRewardedUnits) {
    ASSERT_GE(delays[unit].size(), 7u) << unit;
    EXPECT_THAT(std::vector(delays[unit].begin(), delays[unit].begin() + 7),
                ElementsAre(2, 4, 8, 16, 32, 64, 2))
        << unit;
  }
}

TEST_F(AdRules, TheBannerStaysWhileAnyScreenClaimsIt) {
  BannerClaim early, window;
  early.Show();
  EXPECT_FALSE(client->banner) << "not before the first round";
  Records().SetRecordDataInt(RecordKey::kIsPlayFirstGame, 1);
  Ads().HideBanner();
  window.Show();
  // A second Show of the same claim adds nothing: the single Hide at the end must be enough to
  // take the banner away.
  window.Show();
  early.Hide();
  // The temporary is destroyed at the end of this statement, and whatever becomes of its claim,
  // window's must keep the banner up.
  BannerClaim().Show();
  EXPECT_TRUE(client->banner);
  window.Hide();
  EXPECT_FALSE(client->banner);
}

TEST_F(AdRules, TheAppOpenAdFollowsOnlyThePlayersOwnTrips) {
  const auto showsAfter = [this](double secondsAway) {
    client->Fill(AdFormat::AppOpen, OpenID);
    LeaveFor(secondsAway);
    const bool shown = !client->IsReady(OpenID);
    if (shown) Answer("dh");
    return shown;
  };
  EXPECT_FALSE(showsAfter(60)) << "not before the first round";
  Records().SetRecordDataInt(RecordKey::kIsPlayFirstGame, 1);
  EXPECT_TRUE(showsAfter(1));
  // The flag marks a trip that is not the player's own. After it, the trip of 8 seconds still
  // brings no ad, the one of 12 does, and from then on a single second is enough again.
  OpenAdManager::Instance().pauseOnOther = true;
  EXPECT_FALSE(showsAfter(60));
  EXPECT_FALSE(showsAfter(8));
  EXPECT_TRUE(showsAfter(12));
  EXPECT_TRUE(showsAfter(1));
  stage = GameStage::GamePlaying;
  EXPECT_FALSE(showsAfter(60));
}

TEST_F(AdRules, TheIdleAdComesOnceAfterHalfAMinuteOutsidePlay) {
  // An ad is loaded first, so one that does not come is held back by the rule under test and not
  // by an empty slot.
  const auto showsWithin = [this](int seconds) {
    bridge->Fill(1, 0.01);
    for (int i = 0; i < seconds * 4; ++i) Engine::Current().RunFrame(0.25);
    const bool shown = Ads().IsAdOnScreen();
    if (shown) Answer("SC");
    return shown;
  };
  EXPECT_FALSE(showsWithin(31)) << "the clock has not been started";
  MoreAdiMgr::Instance().ClockInit();
  stage = GameStage::GameRevive;
  EXPECT_FALSE(showsWithin(31));
  stage = GameStage::WaitPlaying;
  EXPECT_FALSE(showsWithin(29));
  // The tap starts the idle time anew: 29 seconds before it and 29 after bring no ad, and two more
  // make 31 since the tap, which do.
  Tap(UIRoot::Instance().GetNode());
  EXPECT_FALSE(showsWithin(29));
  EXPECT_TRUE(showsWithin(2));
  EXPECT_THAT(Sent("native_show"), ElementsAre(HasSubstr(R"("page":"staynative")")));
  // Staying idle brings no second ad, even in twice the time. Leaving the game and coming back
  // allows the next one.
  EXPECT_FALSE(showsWithin(61));
  LeaveFor(1);
  EXPECT_TRUE(showsWithin(31));

  LeaveFor(1);
  client->onDisplayed({Interstitial_android, AdFormat::Interstitial});
  EXPECT_FALSE(showsWithin(31)) << "an interstitial was shown lately";
}

// Uses the house ads, whose views stand under the HouseAds node, so time and taps take the place
// of scripted callbacks.
class HouseAds : public ServicesTest {
 protected:
  static Node& View(std::string_view path) { return UIRoot::Instance().GetNode().Get("HouseAds").Get(path); }
};

TEST_F(HouseAds, ARewardedAdCountsDownPaysAndReportsItsRevenue) {
  Requester requester;
  RequestRewardedAd(&requester, {AdType::AdHp, Event_DataPage::prepare, AdSituation::ExtraLife});
  Step(1.8);
  EXPECT_TRUE(View("HouseAd").ActiveSelf());
  // At 1.8 seconds the close button does not answer yet. At 2.2 it does, and that one tap both
  // pays the requester and removes the ad.
  Tap(View("HouseAd/Close"));
  EXPECT_EQ(requester.rewards, 0);
  Step(0.4);
  Tap(View("HouseAd/Close"));
  EXPECT_EQ(requester.rewards, 1);
  EXPECT_FALSE(View("HouseAd").ActiveSelf());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_THAT(Sent("Ad_Impression_Revenue"), ElementsAre(HasSubstr("REWARDED")));
  EXPECT_THAT(Sent("rv_1", "second_analytics"), SizeIs(1));
  // Once for the request, and once at its display, with the network and the value that is reported.
  EXPECT_THAT(
      Sent("adv_request_success"),
      ElementsAre(HasSubstr(R"("fields":{"ad_unit_id":"Adv)"),
                  testing::ContainsRegex(
                      R"("fields":\{"network":"House","value":"0\.[0-9]{10}","ad_unit_id":"Adv[12]")")));
  EXPECT_THAT(Sent("ads_request_success"), SizeIs(1));
}

// One tap, as on the daily ad coins, when no ads are to be had, and then five idle minutes on the home
// window.
TEST_F(HouseAds, WithNoAdsToBeHadARequestIsReportedFailedOnceAndTheIdleAdTriedOnce) {
  settings.ads = AdsSetting::Empty;
  Restart();
  MoreAdiMgr::Instance().ClockInit();
  Requester requester;
  RequestRewardedAd(&requester, {AdType::AddCoin, Event_DataPage::insuffcient, AdSituation::DailyCoins});
  for (int frame = 0; frame < 5 * 60 * 4; ++frame) Engine::Current().RunFrame(0.25);
  EXPECT_EQ(requester.rewards, 0);
  // By waits that double from 2 to 64, six retries take 126 seconds, so each of the two units
  // fails at least twelve times in five minutes.
  EXPECT_GT(Sent("adv_reward_fail").size(), 20u) << "the loads have been retried all along";
  EXPECT_THAT(Sent("ads_request_fail"),
              ElementsAre(HasSubstr(R"("page":"insuffcient","event_situation":15,)")));
  EXPECT_THAT(Sent("should_show"),
              ElementsAre(HasSubstr(R"("position":"native")"), HasSubstr(R"("position":"adi")")))
      << "one idle attempt, with nothing to show";

  // The next request is reported on its own.
  RequestRewardedAd(&requester, {AdType::AdHp, Event_DataPage::prepare, AdSituation::ExtraLife});
  for (int frame = 0; frame < 60 * 4; ++frame) Engine::Current().RunFrame(0.25);
  EXPECT_THAT(Sent("ads_request_fail"), ElementsAre(testing::_, HasSubstr(R"("event_situation":12,)")));
}

// The banner shows one loaded ad, which earns once however often it comes back, as after every result.
TEST_F(HouseAds, TheBannersAdIsPaidForOnce) {
  Records().SetRecordDataInt(RecordKey::kIsPlayFirstGame, 1);
  for (int showing = 0; showing < 4; ++showing) {
    // A new claim for each showing, so that the banner really goes and comes back instead of
    // staying up under one claim.
    BannerClaim result;
    result.Show();
    Step(0.5);
    EXPECT_TRUE(View("HouseBanner").ActiveSelf());
    result.Hide();
    Step(0.5);
  }
  const std::vector<std::string> shown = Sent("displayed", "ads");
  ASSERT_THAT(shown, SizeIs(4));
  EXPECT_THAT(Sent("Ad_Impression_Revenue"), ElementsAre(HasSubstr(R"("ad_type":"BANNER")")));
  // An opening brace takes the place of the line's first character, so that the rest can be parsed
  // as an object.
  const double earned = nlohmann::json::parse("{" + shown.front().substr(1))["fields"]["revenue"];
  EXPECT_NEAR(Records().PlayerRevenue(), earned, 1e-12) << "today's revenue holds the one impression";
}

TEST_F(HouseAds, EmptyOrFailingAdsPayNothingAndHoldNothingUp) {
  for (const AdsSetting ads : {AdsSetting::Empty, AdsSetting::Fail}) {
    settings.ads = ads;
    Restart();
    EXPECT_TRUE(Ads().adn->initialized);
    Requester requester;
    Ads().ShowRewardAds(AdType::AdHp, &requester);
    Step(3.2);
    GlobalFunc::ShowNativeAd("hometag");
    Step(0.1);
    EXPECT_EQ(requester.rewards, 0);
    EXPECT_FALSE(Ads().IsAdOnScreen());
    EXPECT_EQ(TimeScale(), 1);
  }
}

TEST_F(HouseAds, TheSafeAreasMakeRoomForTheBanner) {
  Records().SetRecordDataInt(RecordKey::kIsPlayFirstGame, 1);
  const Node& safeArea = UIRoot::Instance().SafeLayer(ECanvasLayer::Popup);
  const float height = safeArea.Size().y;
  Ads().ShowBanner();
  Step(0.5);
  EXPECT_TRUE(View("HouseBanner").ActiveSelf());
  // A tenth allows for rounding in the layout. After the banner has gone the height must be
  // exactly the old one, so that repeated showings cannot shift it.
  EXPECT_NEAR(safeArea.Size().y, height - View("HouseBanner").Size().y, 0.1);
  Ads().HideBanner();
  Step(0.5);
  EXPECT_EQ(safeArea.Size().y, height);
}

TEST_F(HouseAds, TheConsentFormTakesItsOverlayAwayWhenAnswered) {
  ShowConsentForm();
  Step(0.5);
  Tap(View("RefuseBtn"));
  EXPECT_THAT(Sent("consent", "ads"), ElementsAre(HasSubstr("false")));
  EXPECT_FALSE(UIRoot::Instance().GetNode().Get("AdWaiting").ActiveSelf());
}

}  // namespace
}  // namespace lanefall
