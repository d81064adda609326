/*
 * Walks through the skin and prop shop, the smaller shop inside a round, and the file chooser, and
 * compares what is shown with coins, stock and worn skin in the records. Most tests begin with
 * Arrive, which fixes stars and coins, and then open one of the shops. A restart through Quit
 * shows what was really stored. Some tests put a wrapper around the text source to change the skin
 * table, and have to reload the table for it to count.
 */
#include <optional>

#include "core/en_us.h"
#include "core/language/language_manager.h"
#include "core/ports.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/skin_data.h"
#include "core/time/calendar.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/render/picture.h"
#include "engine/storage/files.h"
#include "engine/toolkit/image.h"
#include "journeys/journey.h"
#include "platform/local/file_chooser.h"
#include "services/ads/ad_units.h"
#include "support/full_disk.h"

namespace lanefall {
namespace {

using testing::HasSubstr;

// The skin worn by a new save, and the one that takes over when the worn skin is not in the table.
constexpr int kStarlight = 4001;
constexpr int kOcean = 4002;    // 400 coins
constexpr int kBlossom = 4003;  // for an ad
// Has a price in the shop, but goes for an ad in the shop inside a round.
constexpr int kNeon = 4004;

class ShopJourney : public Journey {
 protected:
  static RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
  static int Previewed() { return RoleSkinMgr::Instance().PreviewSkinId(); }

  // The stars are written to the save before the start, the coins to the running records after it.
  // Coins given here replace whatever the start left there.
  void Arrive(int coins, int stars = 0) {
    Save().SetInt(RecordKey::kStar, stars);
    StartAtHome();
    Records().SetChannel("tool2");
    Records().SetGame_Coin(coins);
    // An ad seen just now keeps away the one that browsing the skins would bring.
    Records().SetRecordDataStr(RecordKey::kNativeNormalCdRecord, EnUs::DateTime(LocalNow()));
  }

  void OpenShop() {
    Tap("BottomToggleGroup/Shop");
    WaitFor("ShopPage/SceneRoot");
    Step(0.3);
  }

  // Negative pixels lead to the next skin and positive ones back. The swipe begins in the middle
  // of the pages, and the half second after it lets the page come to rest before anything is read.
  void SwipePages(float pixels) {
    const Vec2 middle = drive::FindShown("SceneRoot/Pages")->WorldRect().Center();
    Game().Swipe(middle, middle + Vec2(pixels, 0), 0.15);
    Step(0.5);
  }

  // Expects a house ad to be on the screen. After it has gone, 0.3 seconds more let the reward
  // take effect.
  void WatchAd() {
    Tap("HouseAd/Close");
    WaitUntil([&] { return !Shown("HouseAd"); });
    Step(0.3);
  }

  void OpenRoundShop() {
    Tap("PrepareRoot/UploadBtn");
    WaitForStage(GameStage::PlayGameShop);
    Step(0.4);
  }

  // Returns the name of the texture behind the lanes. Tests look for the skin's name within it, so
  // a preview, a worn skin and a player's own picture can all be told apart in the same way.
  std::string FieldPicture() {
    const Image& background = drive::FindShown("PlayingWnd/Backdrop/Background")->Require<Image>();
    return background.GetSprite()->texture->Name();
  }
};

TEST_F(ShopJourney, ASkinBoughtWithTwoQuickTapsIsPaidOnceAndSeenInPlay) {
  Arrive(900);
  OpenShop();
  Tap("Strip/Skin4002");
  EXPECT_EQ(TextOf("ShopPage/SceneRoot/RightBtnGroup/CoinBtn"), "400");
  // The position is taken before the first tap, because the button gives way to InUse once the
  // skin is bought. The second tap then lands on the same spot, and a second payment would leave
  // 100 coins and not 500.
  const Vec2 button = drive::FindShown("RightBtnGroup/CoinBtn")->WorldRect().Center();
  Game().TapAt(button);
  Game().TapAt(button);
  EXPECT_EQ(Records().Game_Coin(), 500);
  EXPECT_TRUE(Shown("RightBtnGroup/InUse"));

  Quit();
  LoadSong();
  EXPECT_THAT(FieldPicture(), HasSubstr("ocean"));
  EXPECT_EQ(GameDataMgr::Instance().clickData->ClickEffectId, "hit_ocean");
}

TEST_F(ShopJourney, ASkinBoughtOnAFullDiskSaysItIsNotKeptAndIsStoredOnceThereIsRoom) {
  Arrive(900);
  OpenShop();
  // Kept in an optional so that reset() can end the shortage in the middle of the test.
  auto full = std::make_optional<FullDisk>();
  // The disk filled up a while ago, and its first warning is gone.
  Save().SetInt("probe", 1);
  EXPECT_THAT(TextOf("Toast"), HasSubstr("cannot be saved"));
  // Waits until the first warning has gone. Otherwise the old toast could be taken for the one
  // that the purchase has to bring.
  Step(7);
  ASSERT_FALSE(Shown("Toast"));

  Tap("Strip/Skin4002");
  Tap("RightBtnGroup/CoinBtn");
  EXPECT_TRUE(Shown("RightBtnGroup/InUse"));
  EXPECT_THAT(TextOf("Toast"), HasSubstr("cannot be saved"));

  full.reset();
  // Nothing is bought or changed in these six seconds, so the save has to be written again without
  // help from the player. The restart then shows the skin and the 500 coins left.
  Step(6);
  Quit();
  StartAtHome();
  EXPECT_EQ(Records().Game_Coin(), 500);
  EXPECT_EQ(Records().SelectedSkinId(), kOcean);
}

// A pack of props bought for coins unlocks nothing: only its change of coins tells that the save is not kept.
TEST_F(ShopJourney, APropPackBoughtOnAFullDiskSaysItIsNotKeptAndIsStoredOnceThereIsRoom) {
  // Three stars are enough for the first prop, and 500 coins for a pack of it.
  Arrive(500, 3);
  OpenShop();
  Tap("PropsTab");
  auto full = std::make_optional<FullDisk>();
  Save().SetInt("probe", 1);
  EXPECT_EQ(TextOf("Toast"), LanguageManager::GetString("save_failed"));
  Step(7);
  ASSERT_FALSE(Shown("Toast"));

  const std::string stock = RecordStore::GetKey(RecordKey::kGetPropsItemList, 1);
  const int held = Records().GetRecordDataInt(stock);
  Tap("Prop1/Card/UnlockRoot/BuyBtn");
  // Coins and stock are compared with what they were before, without relying on the price or the
  // size of a pack. The values reached here are the ones the restart must bring back.
  const int coins = Records().Game_Coin();
  EXPECT_LT(coins, 500);
  EXPECT_GT(Records().GetRecordDataInt(stock), held);
  EXPECT_EQ(TextOf("Toast"), LanguageManager::GetString("save_failed"));

  full.reset();
  Step(6);
  const int bought = Records().GetRecordDataInt(stock);
  Quit();
  StartAtHome();
  EXPECT_EQ(Records().Game_Coin(), coins);
  EXPECT_EQ(Records().GetRecordDataInt(stock), bought);
}

TEST_F(ShopJourney, OneCoinShortSpendsNothingAndTheExactPriceIsEnough) {
  Arrive(399);
  OpenShop();
  SwipePages(-80);
  Tap("RightBtnGroup/CoinBtn");
  WaitFor("NoEnoughCoinWnd");
  EXPECT_EQ(Records().Game_Coin(), 399);
  EXPECT_EQ(Records().SelectedSkinId(), kStarlight);

  Tap("CloseBtn");
  // The price is 400: one coin less opened the window and changed nothing, while exactly 400 must
  // buy the skin and leave 0.
  Records().SetGame_Coin(400);
  Tap("RightBtnGroup/CoinBtn");
  EXPECT_EQ(Records().Game_Coin(), 0);
  EXPECT_EQ(Records().SelectedSkinId(), kOcean);
}

TEST_F(ShopJourney, SwipesTurnOnePageEachAndAnAdUnlocksItsSkin) {
  Arrive(0);
  OpenShop();
  // There is no page before the first, so this swipe has to spring back. After it, 60 pixels
  // already turn a page, and 250 turn no more than one.
  SwipePages(80);
  EXPECT_EQ(Previewed(), kStarlight);
  SwipePages(-60);
  EXPECT_EQ(Previewed(), kOcean);
  SwipePages(-250);
  EXPECT_EQ(Previewed(), kBlossom);

  Tap("RightBtnGroup/AdBtn");
  WatchAd();
  EXPECT_EQ(Records().SelectedSkinId(), kBlossom);
  EXPECT_FALSE(Shown("Skin4003/Anchors/Rect/Lock"));

  // Tapping a skin in the strip previews it without putting it on. An owned skin is worn after
  // UseBtn.
  Tap("Strip/Skin4002");
  Tap("Strip/Skin4001");
  Tap("RightBtnGroup/UseBtn");
  EXPECT_EQ(Records().SelectedSkinId(), kStarlight);
}

// A network may report a reward after its ad has been closed, once the player has asked for the next skin,
// and may report it twice. Neon is offered for an ad here too, in place of its price.
TEST_F(ShopJourney, ALateRewardUnlocksTheSkinItsOwnAdWasForAndARepeatedOneNothing) {
  // Stands in front of the source in use and passes everything through except the skin table, in
  // which one cell is changed. The pointer it returns leads to its own string, which holds until
  // the table is loaded again.
  struct NeonForAnAd : TextSource {
    const std::string* LoadText(std::string_view name) override {
      const std::string* text = rest.LoadText(name);
      if (!text || !name.starts_with("Tables/SkinData")) return text;
      table = *text;
      // `at` begins on the line break before 4004. The first tab found ends the id, so after six
      // tabs it stands right before the seventh column, whose text up to the next tab becomes 2.
      std::size_t at = table.find("\n4004\t");
      for (int column = 0; column < 6; ++column) at = table.find('\t', at + 1);
      table.replace(at + 1, table.find('\t', at + 1) - at - 1, "2");
      return &table;
    }
    // Bound while the object is being made, before Provide puts it in place, so it refers to the
    // earlier source and not to the wrapper itself.
    TextSource& rest = Shared<TextSource>();
    std::string table;
  };
  Arrive(0);
  Provide<TextSource>(std::make_unique<NeonForAnAd>());
  // The table was already read at the start, so the changed text counts only after a reload.
  SkinDataManager::Instance().Reload();
  const auto locked = [](int skin) {
    return RoleSkinMgr::Instance().IsLocked(*SkinDataManager::Instance().GetItem(skin));
  };
  OpenShop();
  WaitForRewardedAds();

  Tap("Strip/Skin4003");
  Tap("RightBtnGroup/AdBtn");
  // Holds the first ad's reward back, so the test can deliver it when it likes: first after the
  // second ad, then once more.
  const std::function<void()> blossomsReward = TakeReward();
  Tap("HouseAd/Close");
  Tap("Strip/Skin4004");
  Tap("RightBtnGroup/AdBtn");
  WatchAd();
  ASSERT_THAT(Journaled("displayed"), testing::UnorderedElementsAre(HasSubstr(AdMaxType::Reward_Android),
                                                                    HasSubstr(AdMaxType::Reward_Android1)))
      << "the second ad came on the other unit, while the first loaded its next";
  // Closing the first ad alone unlocks nothing. The second ad's reward must go to Neon, the skin
  // asked for last, and not to the one still waiting.
  EXPECT_TRUE(locked(kBlossom));
  EXPECT_FALSE(locked(kNeon));
  EXPECT_EQ(Records().SelectedSkinId(), kNeon);

  blossomsReward();
  Step(0.3);
  EXPECT_FALSE(locked(kBlossom));
  EXPECT_FALSE(locked(kNeon));
  EXPECT_EQ(Records().SelectedSkinId(), kNeon) << "the skin the player chose last is still worn";
  blossomsReward();
  Step(0.3);
  // The order is that of the rewards and not of the taps: Neon first, then Blossom. The repeated
  // reward adds no entry to either list.
  EXPECT_THAT(Journaled("advunlock_sucess"),
              testing::ElementsAre(HasSubstr(R"("item_id":4004)"), HasSubstr(R"("item_id":4003)")));
  EXPECT_THAT(Journaled("adv_reward_success"), testing::SizeIs(2));
}

// The skin table comes from the server, and may lose the skin that a save wears.
TEST_F(ShopJourney, ASkinThatLeftTheTableGivesWayToTheDefault) {
  // No row of the table has this id. It is written before the start, as if an earlier run had worn
  // the skin.
  Save().SetInt(RecordKey::kSelectedRoleSkin, 4999);
  Arrive(500);
  OpenShop();
  EXPECT_EQ(Previewed(), kStarlight);
  EXPECT_TRUE(Shown("RightBtnGroup/InUse"));
  EXPECT_EQ(Records().SelectedSkinId(), kStarlight);

  Tap("Strip/Skin4002");
  Tap("RightBtnGroup/CoinBtn");
  EXPECT_EQ(Records().SelectedSkinId(), kOcean);
  EXPECT_EQ(Records().Game_Coin(), 100);
  Quit();
  // Read from the save after the game has quit, so the new choice is known to have replaced 4999
  // in storage too.
  EXPECT_EQ(Save().GetInt(RecordKey::kSelectedRoleSkin), kOcean);
}

TEST_F(ShopJourney, ARoundOfASkinThatLeftTheTableIsPlayedInTheDefault) {
  Save().SetInt(RecordKey::kSelectedRoleSkin, 4999);
  LoadSong();
  // The round is entered without a visit to the shop, so the default has to be found while the
  // song loads.
  ASSERT_NE(GameDataMgr::Instance().skinData, nullptr);
  EXPECT_THAT(FieldPicture(), HasSubstr("starlight"));
  EXPECT_EQ(Records().SelectedSkinId(), kStarlight);

  OpenRoundShop();
  EXPECT_EQ(Previewed(), kStarlight);
  EXPECT_TRUE(Shown("Skin4001/Anchors/Rect/Worn"));
  Tap("ShopRoot/BackBtn");
  Quit();
  EXPECT_EQ(Save().GetInt(RecordKey::kSelectedRoleSkin), kStarlight);
}

TEST_F(ShopJourney, TheStripCanBeDraggedToRestOnEverySkin) {
  Arrive(0);
  OpenShop();
  const Rect strip = drive::FindShown("Strip")->WorldRect();
  // The strip is four cells wide, so a quarter of its width is one skin.
  const Vec2 oneCell{(strip.max.x - strip.min.x) / 4, 0};
  const auto skins = RoleSkinMgr::SortedSkins();
  for (std::size_t pulls = 1; pulls <= skins.size(); ++pulls) {
    Game().Swipe(strip.Center(), strip.Center() - oneCell, 1.5);
    Step(1);
    // The strip goes round: with N skins, pull 1 rests on the second skin and pull N is back on
    // the first, which is what the remainder gives.
    EXPECT_EQ(Previewed(), skins[pulls % skins.size()]->SkinId);
  }
}

TEST_F(ShopJourney, AShopWithOneSkinShowsItsPageInTheMiddle) {
  struct OneSkin : TextSource {
    const std::string* LoadText(std::string_view name) override {
      return name.starts_with("Tables/SkinData") ? &table : rest.LoadText(name);
    }
    TextSource& rest = Shared<TextSource>();
    std::string table =
        "titles\nSkinId\tBgId\tSkinName\tIconImage\n4001\t101\tskin_starlight\tskin_starlight";
  };
  Arrive(0);
  Provide<TextSource>(std::make_unique<OneSkin>());
  SkinDataManager::Instance().Reload();
  ASSERT_EQ(SkinDataManager::Instance().GetAllCount(), 1);
  OpenShop();
  // With a single skin there is no neighbour to turn to, so the page must come back to the middle,
  // at 270.
  SwipePages(-200);
  ASSERT_TRUE(Shown("Page4001/Card"));
  EXPECT_NEAR(drive::FindShown("Page4001")->WorldRect().Center().x, 270, 1);
  EXPECT_TRUE(Shown("RightBtnGroup/InUse"));
}

TEST_F(ShopJourney, PropsSellUpToTheLimitAndLockedOnesShowTheirStars) {
  Arrive(500, 3);
  OpenShop();
  Tap("PropsTab");
  EXPECT_EQ(TextOf("Prop2/Card/LockRoot"), "9");
  EXPECT_FALSE(Shown("Prop2/Card/UnlockRoot"));

  // The gift of 2 and two packs of 3 leave room for one, so a third pack still sells.
  for (int tap = 0; tap < 4; ++tap) Tap("Prop1/Card/UnlockRoot/BuyBtn");
  // The gift of 2 and three packs of 3 make 11. A pack is refused when the limit has been reached,
  // not when it would be passed, so the stock may end above it.
  EXPECT_EQ(TextOf("Prop1/Card/UnlockRoot/Held"), "11");
  // Three packs at 120 take 360 of the 500 coins. The money would have paid for a fourth, so it
  // was the limit that stopped it.
  EXPECT_EQ(Records().Game_Coin(), 140);
  WaitForText("You can't hold any more");
}

TEST_F(ShopJourney, AnEmptyPropCardOffersPacksForCoinsAndAdsWithoutLimit) {
  // Marks the first prop's gift as already given, so the card starts out empty.
  Save().SetInt(RecordStore::GetKey(RecordKey::kGivePropsItemList, 1), 1);
  Arrive(480, 3);
  LoadSong();
  Tap("Group/Card1");
  for (int tap = 0; tap < 5; ++tap) Tap("Med/UnlockByCoinBtn");
  WaitForText("Not enough coins");
  // 480 coins pay for four packs at 120, which makes 12 props, and the fifth tap is refused for
  // want of coins. The ad then adds 2, with no limit in the way as there is in the shop.
  EXPECT_EQ(TextOf("Med/NumBg"), "12");
  Tap("Med/UnlockByAd");
  WatchAd();
  EXPECT_EQ(TextOf("Med/NumBg"), "14");
  EXPECT_EQ(Records().Game_Coin(), 0);
}

TEST_F(ShopJourney, TheRoundsShopPreviewsOnTheFieldAndUnlocksByAd) {
  LoadSong();
  OpenRoundShop();
  Tap("Skin4002");
  EXPECT_THAT(FieldPicture(), HasSubstr("ocean"));
  // Leaving by the back button drops the preview, and the field shows the worn skin again.
  Tap("ShopRoot/BackBtn");
  EXPECT_EQ(Stage(), GameStage::WaitPlaying);
  EXPECT_THAT(FieldPicture(), HasSubstr("starlight"));

  OpenRoundShop();
  Tap("Skin4004");
  // Starting with a locked skin brings the ad first. Its reward unlocks the skin, puts it on and
  // returns to the waiting round.
  Tap("GameStart");
  WatchAd();
  EXPECT_EQ(Stage(), GameStage::WaitPlaying);
  EXPECT_EQ(Records().SelectedSkinId(), kNeon);
  EXPECT_THAT(FieldPicture(), HasSubstr("neon"));
}

TEST_F(ShopJourney, OwnPictureStaysBehindTheLanesUntilItIsDropped) {
  settings.device.pictures = temp.Path() / "pictures";
  // Has the name of a picture but holds plain text. Choosing it must leave the skin's background
  // as it was.
  ReplaceFile(settings.device.pictures / "broken.png", "no picture");
  Picture(64, 96, {200, 40, 40, 255}).Save(settings.device.pictures / "holiday.png");
  LoadSong();
  OpenRoundShop();
  Tap("SwitchBtn");
  TapText("broken");
  EXPECT_THAT(FieldPicture(), HasSubstr("starlight"));

  OpenRoundShop();
  Tap("SwitchBtn");
  WaitFor("Middle/Thumbnail");
  EXPECT_FALSE(Shown("Left/Thumbnail"));
  TapText("holiday");
  EXPECT_FALSE(Shown("FileChooserWnd"));
  EXPECT_THAT(FieldPicture(), HasSubstr("holiday"));

  // The chosen picture has to outlast a restart. Going back to the default clears its stored path,
  // so an empty path means that the skin's own background is used.
  Quit();
  LoadSong();
  EXPECT_THAT(FieldPicture(), HasSubstr("holiday"));
  OpenRoundShop();
  Tap("SwitchBtn");
  Tap("ChooseDefault");
  Tap("OkBtn");
  EXPECT_THAT(FieldPicture(), HasSubstr("starlight"));
  EXPECT_EQ(Records().GetRecordDataStr(RecordKey::kUseDiyTexPath), "");
}

TEST_F(ShopJourney, TheChooserAnswersWithASongOrWithNothing) {
  Arrive(0);
  Object asker;
  std::vector<std::string> answers;
  const auto ask = [&] {
    Shared<FileChooser>().Open(FileChooser::Kind::Song, {"/music/a.mp3", "/music/waltz.mp3"}, &asker,
                               [&](const std::string& path) { answers.push_back(path); });
  };
  ask();
  TapText("waltz");
  ask();
  Tap("FileChooserWnd/Header/BackBtn");
  // Each request is answered exactly once. Leaving the chooser answers too, with an empty path, so
  // the one who asked is not left waiting.
  EXPECT_THAT(answers, testing::ElementsAre("/music/waltz.mp3", ""));
  EXPECT_FALSE(Shown("FileChooserWnd"));
}

}  // namespace
}  // namespace lanefall
