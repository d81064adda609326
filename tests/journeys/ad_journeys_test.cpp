#include "core/records/record_data_mgr.h"
#include "engine/base/clock.h"
#include "engine/engine.h"
#include "engine/toolkit/recycling_list.h"
#include "journeys/journey.h"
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

// The prompt does not send the game to the background here, so its excuse must end with its answer.
TEST_F(AdJourney, AfterTheImportPromptTheNextRealAbsenceShowsTheAppOpenAd) {
  settings.device.permissions = PromptSetting::Accept;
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
  Step(0.5);
  EXPECT_FALSE(OpenAdManager::Instance().pauseOnOther);

  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kIsPlayFirstGame, 1);
  AwayFor(std::chrono::seconds(12));
  EXPECT_TRUE(Shown("HouseAd"));
}

}  // namespace
}  // namespace lanefall
