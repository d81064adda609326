#include "core/en_us.h"
#include "core/tables/prop_data.h"
#include "core/tables/skin_data.h"
#include "core/time/calendar.h"
#include "economy/coins/ad_coins.h"
#include "economy/props/props_mgr.h"
#include "economy/skins/role_skin_mgr.h"
#include "journeys/result_journey.h"
#include "screens/home/shortfall/no_enough_coin_wnd2.h"
#include "services/ads/ad_units.h"

namespace lanefall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kCoinSong = 1005, kAdSong = 1006;
constexpr int kBlossom = 4003, kNeon = 4004;
constexpr int kExtraLife = 1;
constexpr int kBoxSong1 = 1005, kBoxSong2 = 1007;

// Rewarded ads as the player meets them. A late reward, which comes after its ad has closed as a network may
// send it, is played with the driver's `reward hold` and `reward give`.
class RewardedAd : public ResultJourney {
 protected:
  RewardedAd() { settings.ads = AdsSetting::Fill; }

  static bool IsSkinLocked(int skinId) {
    return RoleSkinMgr::Instance().IsLocked(*SkinDataManager::Instance().GetItem(skinId));
  }
  static int ExtraLives() {
    return PropsMgr::Instance().GetPropsCount(PropDataManager::Instance().GetItem(kExtraLife));
  }

  // The ad that `ask` brings is closed with its reward held back, `leave` takes the player away from the
  // window that asked, and then the reward comes, and is repeated, as a network may. Answers the rewards that
  // the journal has for it.
  std::size_t RewardAfterLeaving(const std::function<void()>& ask, const std::function<void()>& leave) {
    WaitForRewardedAds();
    HoldReward();
    ask();
    CloseAd();
    leave();
    const std::size_t before = Journaled("adv_reward_success").size();
    for (int report = 0; report < 2; ++report) {
      GiveReward();
      Step(0.5);
    }
    return Journaled("adv_reward_success").size() - before;
  }

  // The player watches a second ad for the same thing, at `button`, which pays it before the first one's
  // reward comes. Answers the rewards that the journal has for that late reward.
  std::size_t RewardAfterASecondAd(std::string_view button) {
    return RewardAfterLeaving([&] { Tap(button); },
                              [&] {
                                Tap(button);
                                CloseAd();
                              });
  }

  // The player watches a second ad at `button` for what the first, closed before its reward came, was for.
  // That late reward comes while the second ad is on screen, on the other unit, and gives it; the second's
  // own reward comes on screen, or after its close as well (`late`), and finds it the player's. Answers the
  // rewards that the journal has for the second.
  std::size_t RewardOfASecondAdAfterTheFirstsLateOne(std::string_view button, bool late) {
    WaitForRewardedAds();
    HoldReward();
    Tap(button);
    CloseAd();
    Tap(button);
    GiveReward();
    const std::size_t before = Journaled("adv_reward_success").size();
    if (late) HoldReward();
    CloseAd();
    for (int report = 0; late && report < 2; ++report) {
      GiveReward();
      Step(0.5);
    }
    EXPECT_THAT(Journaled("displayed"), testing::IsSupersetOf({HasSubstr(AdMaxType::Reward_Android),
                                                               HasSubstr(AdMaxType::Reward_Android1)}))
        << "the ads came on both units";
    return Journaled("adv_reward_success").size() - before;
  }

  // The first ad's late reward unlocks the song while the second is on screen: the second's reward, of the
  // request that the player waits on, starts the song's round as a paying one would, and pays nothing more.
  void ExpectASecondAdsRewardToStartTheSongALateRewardUnlocked(bool late) {
    FinishFirstSong(1004);
    const std::size_t reported =
        RewardOfASecondAdAfterTheFirstsLateOne("Song1006/Card/Buttons/UnlockByAdBtn", late);
    EXPECT_EQ(reported, 0u) << "the first's reward was reported, with the song it gave";
    WaitForRound();
    EXPECT_EQ(SongId(), kAdSong);
    EXPECT_THAT(Journaled("advunlock_sucess"), testing::SizeIs(1));
  }

  // So too in the shop, where the second's reward puts on the skin.
  void ExpectASecondAdsRewardToWearTheSkinALateRewardUnlocked(bool late) {
    StartAsRegular();
    // An ad seen just now keeps away the one that browsing the skins would bring.
    Records().SetRecordDataStr(RecordKey::kNativeNormalCdRecord, EnUs::DateTime(LocalNow()));
    Tap("BottomToggleGroup/Shop");
    WaitFor("ShopPage/SceneRoot");
    Step(0.3);
    Tap("Strip/Skin4003");
    const std::size_t reported = RewardOfASecondAdAfterTheFirstsLateOne("RightBtnGroup/AdBtn", late);
    EXPECT_EQ(reported, 0u) << "the first's reward was reported, with the skin it gave";
    EXPECT_FALSE(IsSkinLocked(kBlossom));
    EXPECT_EQ(Records().SelectedSkinId(), kBlossom);
    EXPECT_THAT(Journaled("advunlock_sucess"), ElementsAre(HasSubstr(R"("item_id":4003)")));
  }

  void FinishFirstSong(int songId = kFirstSong) {
    StartAsRegular();
    LoadSong(songId, ShortChart());
    Win();
    CloseAd();
  }

  // The day's box is complete, and its second song is locked, so that it is played for an ad. `atHome`
  // comes before the box is opened.
  void OpenCompleteBox(const std::function<void()>& atHome = [] {}) {
    Save().SetString("HasSongRandom_6/15/2026", fmt::format("{}/{}", kBoxSong1, kBoxSong2));
    Save().SetInt(fmt::format("dailySongStar{}_6/15/2026", kBoxSong1), 3);
    Save().SetInt(fmt::format("dailySongStar{}_6/15/2026", kBoxSong2), 1);
    Save().SetInt("DailyUsedLimitTimeFree_6/15/2026", 1);
    Save().SetInt(RecordStore::GetKey(RecordKey::kUnlockSongList, kBoxSong1), 1);
    StartAsRegular();
    atHome();
    Step(0.5);
    Tap("DailyBlindBox");
    WaitFor("DailyBlindBoxWnd");
    Step(3);
  }

  void ExpectBlindBoxAdReported(const std::function<void()>& atHome = [] {}) {
    OpenCompleteBox(atHome);
    WaitForRewardedAds();
    const std::size_t asked = Journaled("ads_request").size(), shown = Journaled("ads_show").size();
    Tap("PlayVideoBtn02");
    CloseAd();
    const std::vector<std::string> requests = Journaled("ads_request"), shows = Journaled("ads_show");
    ASSERT_EQ(requests.size(), asked + 1);
    ASSERT_EQ(shows.size(), shown + 1);
    EXPECT_THAT(requests.back(), HasSubstr(R"("page":"blindbox","event_situation":14,"ads_type":2)"));
    EXPECT_THAT(shows.back(), HasSubstr(R"("page":"blindbox","event_situation":14,"ads_type":2)"));
    WaitForRound();
    EXPECT_EQ(SongId(), kBoxSong2);
  }

  void OpenRoundShop() {
    Tap("PrepareRoot/UploadBtn");
    WaitForStage(GameStage::PlayGameShop);
    Step(0.4);
  }

  // A regular player in the shop of a round that waits for its start, with Cherry Blossom chosen.
  void ChooseBlossomInTheRoundShop() {
    StartAsRegular();
    LoadSong(kFirstSong, ShortChart());
    OpenRoundShop();
    Tap("Skin4003");
  }

  void LeaveRound() {
    Tap("PlayGameWnd/PrepareRoot/BtnBack");
    WaitUntil([&] { return !Shown("PlayGameWnd"); });
    Step(0.5);
  }
};

TEST_F(RewardedAd, ALateRewardOfTheCoinShortfallPaysItsCoinsOnceTheWindowIsClosed) {
  StartAsRegular();
  Records().SetGame_Coin(20);
  GlobalFunc::OpenWnd<NoEnoughCoinWnd2>();
  EXPECT_EQ(RewardAfterLeaving([&] { Tap("NoEnoughCoinWnd2/Panel/AdBtn"); },
                               [&] { Tap("NoEnoughCoinWnd2/Panel/Med/CloseBtn"); }),
            1u);
  EXPECT_EQ(Records().Game_Coin(), 20 + ShortfallAdCoins());
  EXPECT_THAT(drive::ShownWindows(), ElementsAre("MainWnd"));
}

TEST_F(RewardedAd, ALateRewardOfTheSongShortfallUnlocksItsSongAndLeavesThePlayerOnTheResult) {
  FinishFirstSong();
  Tap("Song1005/Card/Buttons/UnlockByCoinBtn");
  Step(0.5);
  EXPECT_EQ(RewardAfterLeaving([&] { Tap("NoEnoughCoinWnd/Panel/AdBtn"); },
                               [&] { Tap("NoEnoughCoinWnd/Panel/Med/CloseBtn"); }),
            1u);
  EXPECT_FALSE(IsLocked(kCoinSong));
  EXPECT_TRUE(Shown("ResultWnd")) << "no round starts";
}

TEST_F(RewardedAd, ALateRewardOfTheResultsNextSongUnlocksItAtHome) {
  FinishFirstSong(1004);
  ASSERT_TRUE(IsLocked(kAdSong));
  EXPECT_EQ(RewardAfterLeaving([&] { Tap("Group1/Badge"); }, [&] { Tap("BottomA/BackButton"); }), 1u);
  WaitFor("MainWnd");
  EXPECT_FALSE(IsLocked(kAdSong));
  EXPECT_FALSE(Shown("ResultWnd"));
  EXPECT_NE(Stage(), GameStage::WaitPlaying);
}

// At home the player watches the daily ad coins before the card's reward comes: it is reported under the
// card's page and situation, not the coins'.
TEST_F(RewardedAd, ALateRewardOfAResultsSongCardUnlocksItAtHomeAndIsReportedAsTheCards) {
  FinishFirstSong(1004);
  const int coins = Records().Game_Coin();
  EXPECT_EQ(RewardAfterLeaving([&] { Tap("Song1006/Card/Buttons/UnlockByAdBtn"); },
                               [&] {
                                 // Home greets the player with the day's box.
                                 Tap("BottomA/BackButton");
                                 Tap("DailyBlindBoxWnd/Med/DailyBlindBox/CencelBtn");
                                 Tap("BottomToggleGroup/Coins");
                                 Tap("AddCoinBtn");
                                 CloseAd();
                               }),
            1u);
  EXPECT_FALSE(IsLocked(kAdSong));
  EXPECT_EQ(Records().Game_Coin(), coins + DailyAdCoins());
  EXPECT_THAT(Journaled("advunlock_sucess"),
              ElementsAre(HasSubstr(R"("page":"result","event_situation":1,)")));
  EXPECT_THAT(Journaled("adv_reward_success"), testing::SizeIs(2)) << "the coins' and the card's";
}

// A late reward whose coins, song or lives a second ad has paid since finds nothing left to give, and reports
// no reward and no unlock.
TEST_F(RewardedAd, ALateRewardOfTheDailyAdCoinsThatASecondAdPaidPaysAndReportsNothing) {
  StartAsRegular();
  Tap("BottomToggleGroup/Coins");
  if (Shown("HouseAd/Close")) CloseAd();
  const int coins = Records().Game_Coin();
  EXPECT_EQ(RewardAfterASecondAd("AddCoinBtn"), 0u);
  EXPECT_EQ(Records().Game_Coin(), coins + DailyAdCoins());
  EXPECT_THAT(Journaled("adv_reward_success"), testing::SizeIs(1));
}

TEST_F(RewardedAd, ALateRewardOfASongCardThatASecondAdUnlockedReportsNothing) {
  FinishFirstSong(1004);
  EXPECT_EQ(RewardAfterASecondAd("Song1006/Card/Buttons/UnlockByAdBtn"), 0u);
  WaitForRound();
  EXPECT_EQ(SongId(), kAdSong);
  EXPECT_THAT(Journaled("advunlock_sucess"), testing::SizeIs(1));
}

TEST_F(RewardedAd, ALateRewardOfTheExtraLivesThatASecondAdGaveReportsNothing) {
  StartAsRegular();
  LoadSong(kFirstSong, ShortChart());
  const int lives = Round().Hp();
  EXPECT_EQ(RewardAfterASecondAd("NotPropsChannel/HPBtn"), 0u);
  EXPECT_EQ(Round().Hp(), lives + 2);
  EXPECT_THAT(Journaled("adv_reward_success"), testing::SizeIs(1));
}

TEST_F(RewardedAd, ALateRewardOfTheReviveThatASecondAdGaveReportsNothing) {
  Save().SetInt(RecordKey::kIsFirstDeath, 1);
  StartAsRegular();
  StartSong(kFirstSong, {TapNote(2, 1000), TapNote(3, 20'000)});
  WaitFor("ReviveWnd");
  EXPECT_EQ(RewardAfterASecondAd("AdReviveBtn"), 0u);
  EXPECT_EQ(Round().Hp(), 1);
  EXPECT_THAT(Journaled("click_revive_success"), testing::SizeIs(1));
  EXPECT_THAT(Journaled("adv_reward_success"), testing::SizeIs(1));
}

TEST_F(RewardedAd, ASecondAdsRewardOnScreenStartsTheSongCardsRoundThatALateRewardUnlocked) {
  ExpectASecondAdsRewardToStartTheSongALateRewardUnlocked(/*late=*/false);
}

TEST_F(RewardedAd, ASecondAdsLateRewardStartsTheSongCardsRoundThatALateRewardUnlocked) {
  ExpectASecondAdsRewardToStartTheSongALateRewardUnlocked(/*late=*/true);
}

TEST_F(RewardedAd, ASecondAdsRewardOnScreenWearsTheShopSkinThatALateRewardUnlocked) {
  ExpectASecondAdsRewardToWearTheSkinALateRewardUnlocked(/*late=*/false);
}

TEST_F(RewardedAd, ASecondAdsLateRewardWearsTheShopSkinThatALateRewardUnlocked) {
  ExpectASecondAdsRewardToWearTheSkinALateRewardUnlocked(/*late=*/true);
}

TEST_F(RewardedAd, ALateRewardOfTheStartBlocksSkinUnlocksItAfterTheRoundIsLeft) {
  ChooseBlossomInTheRoundShop();
  EXPECT_EQ(RewardAfterLeaving([&] { Tap("GameStart"); },
                               [&] {
                                 Tap("ShopRoot/BackBtn");
                                 LeaveRound();
                               }),
            1u);
  EXPECT_FALSE(IsSkinLocked(kBlossom));
  EXPECT_NE(Records().SelectedSkinId(), kBlossom);
  EXPECT_THAT(Journaled("advunlock_sucess"),
              ElementsAre(HasSubstr(R"("page":"prepare","event_situation":3,"item_id":4003)")));
}

// The player asked for another skin since, and wears it: the late reward unlocks its own, and changes
// nothing that the player wears, though they are in the shop again.
TEST_F(RewardedAd, ALateRewardOfTheStartBlocksSkinAfterASecondRequestUnlocksItsOwnAndWearsNothing) {
  ChooseBlossomInTheRoundShop();
  EXPECT_EQ(RewardAfterLeaving([&] { Tap("GameStart"); },
                               [&] {
                                 Tap("Skin4004");
                                 Tap("GameStart");
                                 CloseAd();
                                 ASSERT_EQ(Records().SelectedSkinId(), kNeon);
                                 OpenRoundShop();
                               }),
            1u);
  EXPECT_FALSE(IsSkinLocked(kBlossom));
  EXPECT_EQ(Records().SelectedSkinId(), kNeon);
  EXPECT_EQ(Stage(), GameStage::PlayGameShop);
}

TEST_F(RewardedAd, ALateRewardOfThePropWindowGivesItsLivesOnceTheWindowIsClosed) {
  Save().SetInt(RecordStore::GetKey(RecordKey::kGivePropsItemList, kExtraLife), 1);
  Save().SetInt(RecordKey::kStar, 3);
  StartAsRegular();
  Records().SetChannel("tool2");
  LoadSong(kFirstSong, ShortChart());
  Tap("Group/Card1");
  const int lives = ExtraLives();
  EXPECT_EQ(RewardAfterLeaving([&] { Tap("Med/UnlockByAd"); }, [&] { Tap("Med/CloseBtn"); }), 1u);
  EXPECT_EQ(ExtraLives(), lives + 2);
}

TEST_F(RewardedAd, ALateRewardOfTheBlindBoxUnlocksItsSongAndStartsNoRound) {
  OpenCompleteBox();
  EXPECT_EQ(RewardAfterLeaving([&] { Tap("PlayVideoBtn02"); },
                               [&] { Tap("DailyBlindBoxWnd/Med/DailyBlindBox/CencelBtn"); }),
            1u);
  EXPECT_FALSE(IsLocked(kBoxSong2));
  EXPECT_THAT(drive::ShownWindows(), ElementsAre("MainWnd"));
}

// The blind box's ad is reported under its own page and situation, as the first ad of a run and after the
// daily ad coins, whose page and situation are another's.
TEST_F(RewardedAd, TheBlindBoxsAdIsReportedAsItsOwnAsTheFirstAdOfARun) { ExpectBlindBoxAdReported(); }

TEST_F(RewardedAd, TheBlindBoxsAdIsReportedAsItsOwnAfterTheDailyAdCoins) {
  ExpectBlindBoxAdReported([&] {
    WaitForRewardedAds();
    Tap("BottomToggleGroup/Coins");
    Tap("AddCoinBtn");
    CloseAd();
    Tap("BottomToggleGroup/Song");
  });
}

}  // namespace
}  // namespace lanefall
