#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "engine/base/clock.h"
#include "engine/engine.h"
#include "engine/toolkit/recycling_list.h"
#include "journeys/journey.h"
#include "platform/device.h"
#include "screens/home/search/categories.h"
#include "services/ads/open_ad_manager.h"

namespace lanefall {
namespace {

using testing::HasSubstr;

class AdJourney : public Journey {
 protected:
  // The player leaves the game for another application, and comes back.
  void AwayFor(std::chrono::seconds away) {
    Engine::Current().SetPaused(true);
    Shared<Clock>().SetNow(Shared<Clock>().Now() + away);
    Engine::Current().SetPaused(false);
    Step(0.5);
  }
};

TEST_F(AdJourney, TheCoinsTabIsNamedAndThePlayersFirstTapAsksForANativeAd) {
  StartAtHome();
  const std::size_t asked = Journaled("should_show").size();
  Tap("BottomToggleGroup/Coins");
  EXPECT_THAT(Journaled("page_show").back(), HasSubstr(R"("page":"coin")"));
  ASSERT_GT(Journaled("should_show").size(), asked) << "the first tap of the tabs is the player's own";
  EXPECT_THAT(Journaled("should_show").back(), HasSubstr(R"("position":"native")"));
}

// An ad over every tab change is one that players uninstall: a native ad keeps the others away for its gap,
// at whichever placement they are asked for, and a tap that is refused its ad does its own work all the same.
TEST_F(AdJourney, TheTabsMeetOneNativeAdUntilItsGapHasPassed) {
  StartAtHome();
  const auto tapTab = [this](std::string_view tab, std::string_view page) {
    Tap(fmt::format("BottomToggleGroup/{}", tab));
    EXPECT_TRUE(Shown(fmt::format("Pages/{}", page))) << tab;
    Step(0.2);
    if (!Shown("HouseAd")) return 0;
    Step(2);
    Tap("HouseAd/Close");
    WaitUntil([this] { return !Shown("HouseAd"); });
    return 1;
  };
  int ads = 0;
  for (const auto& [tab, page] : {std::pair{"Coins", "CoinPage"},
                                  {"Song", "MainPage"},
                                  {"Shop", "ShopPage"},
                                  {"Song", "MainPage"},
                                  {"Coins", "CoinPage"},
                                  {"Song", "MainPage"}})
    ads += tapTab(tab, page);
  EXPECT_EQ(ads, 1);
  EXPECT_THAT(Journaled("native_show"), testing::ElementsAre(HasSubstr(R"("page":"hometag")")));

  const auto gap = std::chrono::seconds(std::lround(ConfigValue(ConfigEntry::kNativeAdGapSeconds)));
  Shared<Clock>().SetNow(Shared<Clock>().Now() + gap - std::chrono::seconds(5));
  EXPECT_EQ(tapTab("Shop", "ShopPage"), 0);
  Shared<Clock>().SetNow(Shared<Clock>().Now() + std::chrono::seconds(10));
  EXPECT_EQ(tapTab("Song", "MainPage"), 1);
}

// The time is kept as it always was, so a save from before holds the next ad back as it did. Without it,
// the same taps meet an ad.
TEST_F(AdJourney, TheLastNativeAdOfASavedGameHoldsTheTabsBack) {
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "a native ad a minute and a half ago" : "no native ad yet");
    Quit();
    settings.data = temp.Path() / (saved ? "saved" : "new");
    if (saved) Save().SetString(RecordKey::kNativeNormalCdRecord, "6/15/2026 9:58:20 AM");
    StartAtHome();
    Tap("BottomToggleGroup/Song");
    Step(3);
    Tap("BottomToggleGroup/Coins");
    Step(0.3);
    EXPECT_EQ(Shown("HouseAd"), !saved);
    EXPECT_TRUE(Shown("Pages/CoinPage"));
  }
}

// Neither the prompt, nor the settings page after a refusal, nor the iOS song chooser sends the game to the
// background here, so each excuse must end with its own answer.
struct ImportPrompt {
  const char* name;
  OperatingSystem system;
  PromptSetting permissions;
};

class AppOpenAfterImportPrompt : public AdJourney, public testing::WithParamInterface<ImportPrompt> {};

TEST_P(AppOpenAfterImportPrompt, TheNextRealAbsenceShowsTheAppOpenAd) {
  settings.device.system = GetParam().system;
  settings.device.permissions = GetParam().permissions;
  settings.device.music = temp.Path() / "music";
  StartAtHome();
  Tap("BottomToggleGroup/Search");
  // The tab's own native ad comes first.
  WaitFor("HouseAd");
  Step(2.5);
  Tap("HouseAd/Close");
  WaitFor("SearchPage/Rows");
  drive::FindShown("SearchPage/Rows")
      ->Require<RecyclingList>()
      .JumpToDataIndex(static_cast<int>(SongSearchTag::MySongs));
  Tap("ImportTile/CardBtn");
  EXPECT_TRUE(OpenAdManager::Instance().pauseOnOther) << "while the prompt is up";
  if (GetParam().system == OperatingSystem::Ios) Tap("FileChooserWnd/Header/BackBtn");
  Step(0.5);
  EXPECT_FALSE(OpenAdManager::Instance().pauseOnOther);

  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kIsPlayFirstGame, 1);
  AwayFor(std::chrono::seconds(12));
  EXPECT_TRUE(Shown("HouseAd"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AppOpenAfterImportPrompt,
    testing::Values(ImportPrompt{"Accepted", OperatingSystem::Android, PromptSetting::Accept},
                    ImportPrompt{"Refused", OperatingSystem::Android, PromptSetting::Refuse},
                    ImportPrompt{"IosChooserLeft", OperatingSystem::Ios, PromptSetting::Accept}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanefall
