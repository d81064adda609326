/*
 * Plays rounds through their screen by taps, swipes and stepped time, and compares what is shown
 * with the round's state and the saved records. A test prepares records, then loads a song with a
 * chart made for its case: LoadSong leaves the round waiting at its start block, where props and
 * lives can still be picked, and StartSong goes on into play. Tiles are missed while Step or
 * WaitUntil passes the time and hit under Play, so the choice among them decides how a round ends.
 */
#include "core/const.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "economy/props/props_mgr.h"
#include "engine/engine.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/input.h"
#include "engine/toolkit/slider.h"
#include "journey.h"
#include "play/round/game_logic.h"
#include "resources/audio_mgr.h"
#include "resources/sprite_mgr.h"

namespace lanefall {
namespace {

// These numbers key the stock records and also match the cards on the screen: a tap on Card2
// before the start uses kSpeedProp, whose stock is then read with the same number.
constexpr int kLifeProp = 1, kSpeedProp = 2, kCoinProp = 3;

GameDataMgr& Round() { return GameDataMgr::Instance(); }
RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
double SongTime() { return AudioMgr::Instance().GetMusicPlayedTime(); }
int Stock(int prop) { return Records().GetRecordDataInt(RecordKey::kGetPropsItemList, prop); }

class RoundScreen : public Journey {
 protected:
  void StartWithoutProps() {
    StartAtHome();
    Records().SetChannel(Const::defaultChannel);
  }
  // The star total decides which cards answer a tap. With 3 the life card works while Card2
  // replies with a toast reading 9, so the tests of the speed and coin props start with 9 and 15.
  void StartWithProps(int stars) {
    StartAtHome();
    Records().SetChannel(Const::toolChannel);
    Records().SetGame_Star(stars);
  }
  void WatchAd() {
    Tap("HouseAd/Close");
    WaitUntil([&] { return !Shown("HouseAd"); });
  }
  // One tile, late enough for the round to run undisturbed.
  static std::vector<NoteData> QuietChart() { return {TapNote(1, 20'000)}; }
  float BarValue() { return Game().UntilShown("PlayGameWnd/Slider").Require<Slider>().Value(); }
};

TEST_F(RoundScreen, ANewcomerIsGuidedOnceAndIntoTheFirstSong) {
  WaitFor("GuideWnd");
  EXPECT_TRUE(TextShown("Tap each tile as it reaches the line. Hold the long ones."));
  Step(1);
  Tap("GuideTex/PlayBtn");
  EXPECT_TRUE(Shown("GameStart/Guide"));
  // Leaving the guide's window does not finish the guide: the flag stays 0 until the start tile is
  // tapped.
  EXPECT_EQ(Save().GetInt(RecordKey::kIsGuideFinish), 0);

  TapStartTile();
  EXPECT_FALSE(Shown("PrepareRoot"));
  EXPECT_EQ(Save().GetInt(RecordKey::kIsGuideFinish), 1);
  EXPECT_EQ(Save().GetInt(RecordKey::kHasShowGuideWnd), 1);
}

TEST_F(RoundScreen, TheFirstTurningHoldHasItsOwnGuide) {
  StartAtHome();
  Records().SetRecordDataInt(RecordKey::kHasShowTurningGuideWnd, 0);
  NoteData turning = HoldNote(1, 1000, 3000);
  turning.TurningTrack = {2};
  turning.TurningTime = {2000};
  LoadSong(kFirstSong, {turning});
  EXPECT_EQ(TextOf("GuideTex/des1"), "Keep holding and slide along the turn.");
  Tap("GuideTex/PlayBtn");

  Tap("BtnBack");
  WaitFor("MainWnd");
  LoadSong();
  EXPECT_FALSE(Shown("GuideWnd"));
}

// The finger goes down on the block, leaves it and lifts elsewhere. Leaving and lifting are two
// chances to start a round, so the journal is counted as well: one game_play entry means one
// start.
TEST_F(RoundScreen, SlidingOffTheStartBlockStartsTheRoundOnce) {
  LoadSong(kFirstSong, QuietChart());
  const Vec2 block = Game().UntilShown(Const::gameStart).WorldRect().Center();
  Game().Swipe(block, block + Vec2(0, 200), 0.1);
  Step(0.3);
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  EXPECT_EQ(Journaled("game_play").size(), 1u);
}

TEST_F(RoundScreen, BackLeadsToTheResultWindowOnALaterDay) {
  StartAtHome();
  Quit();
  // Written between two runs of the game, so that the next one finds a first login on an earlier
  // day. On the first day the same button leads to MainWnd, as in the turning-hold test.
  Save().SetString(RecordKey::kFirstLoginDay, "6/1/2026 10:00:00 AM");
  LoadSong();
  Tap("BtnBack");
  WaitFor("ResultWnd");
  EXPECT_FALSE(Shown("PlayingWnd"));
}

TEST_F(RoundScreen, OneFlagAnswersEachTouchAndTheComboHasItsDigits) {
  StartSong(kFirstSong, QuietChart());
  // Sets the combo before reporting the touch, so that the report finds it in place. A combo above
  // zero is reported as perfect and zero as great, which is why judge(105) followed by judge(0)
  // leaves both counts at 1.
  const auto judge = [&](int combo) {
    Round().SetCombo(combo);
    GameLogic::Instance().ItemClickResult(combo > 0);
    Step(0);
  };
  const auto shows = [&](const char* place, const char* sprite) {
    return Game().UntilShown(place).Require<Image>().GetSprite() ==
           SpriteMgr::Instance().GetSprite(Const::UIFont, sprite);
  };
  judge(105);
  EXPECT_TRUE(shows("Hundreds", "word_1") && shows("Tens", "word_0") && shows("Units", "word_5"));
  EXPECT_FALSE(Shown("Thousands"));

  judge(0);
  EXPECT_TRUE(Shown("GreatFlag"));
  EXPECT_FALSE(Shown("MissFlag") || Shown("PrefectFlag"));
  EXPECT_EQ(std::pair(Round().perfectCount, Round().greatCount), std::pair(1, 1));
  Step(0.8);
  EXPECT_FALSE(Shown("GreatFlag"));

  judge(0);
  Tap("BtnPause");
  Tap("PauseRoot/Menu/PlayBtn");
  Step(0.8);
  EXPECT_FALSE(Shown("GreatFlag"));
}

TEST_F(RoundScreen, APauseHoldsTheLeadInAndThenTheSong) {
  StartSong(kFirstSong, QuietChart());
  Step(0.5);
  Tap("BtnPause");
  const float leadIn = GameLogic::Instance().FakeTime();
  Step(3);
  EXPECT_EQ(GameLogic::Instance().FakeTime(), leadIn);
  Tap("PauseRoot/Menu/PlayBtn");
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  // Resuming continues the lead-in, so the stage is already GamePlaying while the music is still
  // silent.
  EXPECT_FALSE(AudioMgr::Instance().IsPlaying());

  WaitUntil([] { return SongTime() > 1; });
  Tap("BtnPause");
  Step(0.1);
  const double paused = SongTime();
  Step(2);
  EXPECT_EQ(SongTime(), paused);
  Tap("PauseRoot/Menu/PlayBtn");
  Step(1);
  EXPECT_NEAR(SongTime(), paused + 1, 0.1);
}

TEST_F(RoundScreen, LosingFocusPausesOnlyARoundInPlayAndOnlyOnce) {
  const auto loseFocus = [&] {
    for (const bool focused : {false, true}) {
      Engine::Current().SetFocused(focused);
      Step(0.1);
    }
  };
  LoadSong(kFirstSong, QuietChart());
  loseFocus();
  EXPECT_EQ(Stage(), GameStage::WaitPlaying);

  TapStartTile();
  loseFocus();
  // The second loss meets a round that is already paused. One tap on the menu's button must still
  // resume it, which would fail if two losses stacked two pauses.
  loseFocus();
  EXPECT_EQ(Stage(), GameStage::GamePause);
  Tap("PauseRoot/Menu/PlayBtn");
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
}

// Losing the focus lifts the finger that was on the start block, which does not start the round.
TEST_F(RoundScreen, AFingerThatTheFocusTakesAwayDoesNotStartTheRound) {
  LoadSong(kFirstSong, QuietChart());
  Shared<Input>().FingerDown(1, Game().UntilShown(Const::gameStart).WorldRect().Center());
  Step(0.2);
  Engine::Current().SetFocused(false);
  Step(2);
  EXPECT_EQ(Stage(), GameStage::WaitPlaying);
  Engine::Current().SetFocused(true);
  TapStartTile();
}

TEST_F(RoundScreen, APauseAfterAReviveDoesNotStartTheMusic) {
  StartSong(kFirstSong, {TapNote(2, 1000), TapNote(3, 20'000)});
  WaitFor("ReviveWnd");
  const float left = GameLogic::Instance().reviveTime;
  Game().TapAt({520, 600});
  EXPECT_NEAR(GameLogic::Instance().reviveTime, left - 1, 0.1);

  Tap("AdReviveBtn");
  EXPECT_TRUE(Shown("PlayGameWnd/Slider"));
  // This pause comes while the revived round still waits, so resuming has to return to GameRevive;
  // going on to GamePlaying would be a start that nobody tapped for.
  Tap("BtnPause");
  Tap("PauseRoot/Menu/PlayBtn");
  EXPECT_EQ(Stage(), GameStage::GameRevive);
  EXPECT_FALSE(AudioMgr::Instance().IsPlaying());
}

TEST_F(RoundScreen, PausesDuringAMissCostOneLifeAndNeverLieUnderTheOffer) {
  StartSong(kFirstSong, {TapNote(2, 1000), TapNote(3, 20'000)});
  WaitForStage(GameStage::GameRollback);
  // Time runs only in the frames that pause, so the flash ends in one of those.
  for (int pauses = 0; Stage() != GameStage::GameRevive; ++pauses) {
    ASSERT_LT(pauses, 200);
    const Vec2 button = drive::FindShown("BtnPause")->WorldRect().Center();
    // Down and up fall into the same frame, so a pass lets one frame of the flash run before the
    // next pause. The limit of 200 passes ends the test should the flash not finish.
    Shared<Input>().FingerDown(1, button);
    Shared<Input>().FingerUp(1);
    Game().Frame();
    ASSERT_EQ(Stage(), GameStage::GamePause);
    Tap("PauseRoot/Menu/PlayBtn");
  }
  Tap("AdReviveBtn");
  Step(2);
  EXPECT_EQ(Round().Hp(), 1);
}

TEST_F(RoundScreen, TheSwitchesAreStoredOnlyByTheirOwnOk) {
  StartSong(kFirstSong, QuietChart());
  Tap("BtnPause");
  Tap("OptionsBtn");
  Tap("CameraShakeSwitch");
  Tap("SensitivityBtn");
  // Leaves by the sensitivity page, whose button does not store the switch tapped before it. The
  // next visit therefore starts from true, and one tap with SettingRoot/OkBtn makes it false; had
  // the first tap been kept, the second would have turned it back to true.
  Tap("Ok2Btn");
  EXPECT_TRUE(Records().CameraShake());

  Tap("OptionsBtn");
  Tap("CameraShakeSwitch");
  Tap("HitEffectSwitch");
  Tap("SettingRoot/OkBtn");
  EXPECT_FALSE(Records().CameraShake());
  EXPECT_FALSE(Records().VisualEffect());
  EXPECT_EQ(Stage(), GameStage::GamePause);
}

TEST_F(RoundScreen, AnAdGivesTwoLivesOnce) {
  StartWithoutProps();
  LoadSong(kFirstSong, {TapNote(1, 500), TapNote(3, 20'000)});
  Step(2);
  Tap("HPBtn");
  WatchAd();
  // One life plus the ad's two makes three. The miss below takes one, so the round plays on with
  // Life2 instead of offering a revive.
  EXPECT_TRUE(Shown("HpList/Life3"));
  EXPECT_FALSE(Shown("HPBtn"));

  TapStartTile();
  WaitFor("MissFlag");
  Step(0.1);
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  EXPECT_TRUE(Shown("HpList/Life2"));
  EXPECT_FALSE(Shown("HpList/Life3"));
}

// The first ad closed before its reward came, the offer taken by a second: the first's late reward finds the
// offer gone and gives nothing more.
TEST_F(RoundScreen, ALateRewardOfTheExtraLifeAfterItWasTakenGivesNoMore) {
  settings.ads = AdsSetting::Fill;
  StartWithoutProps();
  WaitForRewardedAds();
  LoadSong(kFirstSong, QuietChart());
  Step(2);
  Tap("HPBtn");
  // Takes the reward out of the first ad before that ad is closed. Closing it then grants nothing
  // and leaves HPBtn in place, and the call further down plays the late arrival.
  const std::function<void()> firstReward = TakeReward();
  WatchAd();
  ASSERT_TRUE(Shown("HPBtn"));
  const int lives = GameDataMgr::Instance().Hp();
  Tap("HPBtn");
  WatchAd();
  EXPECT_EQ(GameDataMgr::Instance().Hp(), lives + 2);
  EXPECT_FALSE(Shown("HPBtn"));

  firstReward();
  Step(0.3);
  EXPECT_EQ(GameDataMgr::Instance().Hp(), lives + 2);
  EXPECT_FALSE(Shown("HpList/Life4"));
}

TEST_F(RoundScreen, EndlessModeNeedsThreeStarsDropsThePropAndIsRemembered) {
  StartWithProps(3);
  LoadSong(kFirstSong, {TapNote(2, 500)});
  Tap("EndlessBtn");
  EXPECT_TRUE(TextShown("Earn 3 stars to unlock"));
  EXPECT_FALSE(Shown("Crown1"));

  // A song's stars are a record of their own: the total of 3 set at the start did not unlock the
  // mode.
  Records().SetRecordDataInt(RecordKey::kSongStarList, 3, kFirstSong);
  Tap("Card1");
  ASSERT_EQ(Round().Hp(), 3);
  Tap("EndlessBtn");
  EXPECT_EQ(Round().Hp(), 1);
  EXPECT_FALSE(Shown("PropsRoot") || Shown("Slider/Star1"));

  Tap("BtnBack");
  WaitFor("MainWnd");
  StartSong();
  WaitUntil([&] {
    Game().Play(0.05);
    return Shown("1038");
  });
  EXPECT_EQ(TextOf("1038"), "Round 2");
  EXPECT_TRUE(Shown("Crown1/Earned"));
  EXPECT_FALSE(Shown("Crown2/Earned"));
}

TEST_F(RoundScreen, TheLifePropIsGuidedAndSpentByMisses) {
  StartWithProps(3);
  LoadSong(kFirstSong, {TapNote(1, 500), TapNote(3, 20'000)});
  EXPECT_EQ(TextOf("PropGuide"), "Tap to take extra lives along!");
  Tap("Card2");
  EXPECT_EQ(TextOf("Toast"), "9");
  Tap("Card1");
  EXPECT_FALSE(Shown("PropGuide"));

  TapStartTile();
  // HPText counts the lives beyond the one in use: 3 lives read as 2, and after the first miss 2
  // lives read as 1.
  EXPECT_EQ(TextOf("HPText"), "2");
  WaitUntil([] { return Round().Hp() == 2; });
  EXPECT_EQ(TextOf("HPText"), "1");
  EXPECT_EQ(Stock(kLifeProp), 1);
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
}

TEST_F(RoundScreen, TheSpeedPropSkipsToTheFirstStar) {
  StartWithProps(9);
  LoadSong();
  Tap("Card2");
  TapStartTile();
  Step(1.1);
  // Read in the middle of the skip: 0.165 is about half of 0.32, the share of the song that must
  // have passed once the star is earned.
  EXPECT_NEAR(BarValue(), 0.165, 0.02);
  Game().Play(3);
  EXPECT_TRUE(Shown("Slider/Star1/Earned"));
  EXPECT_GT(SongTime(), AudioMgr::Instance().GetMusicLength() * 0.32);
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  EXPECT_EQ(Stock(kSpeedProp), 1);
}

TEST_F(RoundScreen, TheCoinPropDoublesTheRoundsCoins) {
  StartWithProps(15);
  // No gold rain, then.
  Records().SetRecordDataInt(RecordKey::kSongStarList, 3, kFirstSong);
  LoadSong(kFirstSong, {TapNote(2, 500)});
  const int coins = Records().Game_Coin();
  Tap("Card3");
  TapStartTile();
  EXPECT_TRUE(Shown("GameRoot/DoubleGoldWnd"));
  Game().Play(10);
  EXPECT_EQ(Records().Game_Coin() - coins, 2 * Round().playSongData->Reward);
  EXPECT_EQ(Stock(kCoinProp), 1);
}

// While the blind box doubles the coins a tap on the coin prop is refused, so its guide waits for a round in
// which the tap can double them.
TEST_F(RoundScreen, TheCoinPropIsGuidedOnlyWhereATapCanDouble) {
  settings.ads = AdsSetting::Empty;
  Save().SetInt(RecordKey::kGiveFreeSkin, 1);
  StartWithProps(15);
  // The guides of the other two props are marked as shown, so that a guide on the screen can only
  // be the coin prop's.
  for (const int prop : {kLifeProp, kSpeedProp})
    Records().SetRecordDataInt(RecordKey::kPropShowGuide, 1, prop);
  Records().SetRecordDataInt(RecordKey::kSongStarList, 3, kFirstSong);
  Records().SetRecordDataStr(RecordKey::kDailyFinalTime, "6/15/2026 9:45:00 AM");
  LoadSong(kFirstSong, {TapNote(2, 500)});
  EXPECT_FALSE(Shown("PropGuide"));
  Tap("Card3");
  EXPECT_EQ(TextOf("Toast"), "Coins are already doubled");
  EXPECT_EQ(PropsMgr::Instance().UsingProp(), nullptr);

  // 35 minutes after the stored time the doubling is over, and the round screen opened next gives
  // the guide that the first one held back.
  Shared<Clock>().SetNow(*ParseLocalTime("2026-06-15T10:20:00"));
  Tap("PrepareRoot/BtnBack");
  WaitFor("MainWnd");
  LoadSong(kFirstSong);
  EXPECT_THAT(TextOf("PropGuide"), testing::StartsWith("Tap to double"));
  const int coins = Records().Game_Coin();
  Tap("Card3");
  EXPECT_FALSE(Shown("PropGuide"));
  Game().Play(10);
  WaitFor("ResultWnd");
  Step(1.5);
  const int shown =
      std::stoi(TextOf("ResultWnd/ScrollRect/Viewport/Content/TopA/IpadRoot/Card/Coins/Reward"));
  EXPECT_EQ(shown, 2 * Round().playSongData->Reward);
  EXPECT_EQ(Records().Game_Coin(), coins + shown);
}

// A clock put back a day, before the double-coin period's start, hides the round screen's double-coin panels,
// before play and on the revive, and they come back with the clock and the minutes that the period has left.
TEST_F(RoundScreen, TheDoubleCoinPanelsComeBackWithTheClockAfterItWasPutBack) {
  using namespace std::chrono_literals;
  Save().SetString(RecordKey::kDailyFinalTime, "6/15/2026 9:45:00 AM");
  StartWithoutProps();
  const auto putBackAndForward = [&](const std::string& panel) {
    SCOPED_TRACE(panel);
    EXPECT_TRUE(Shown(panel));
    // The two shifts of a day cancel out, so the detour costs the period only the two steps of 1.5
    // seconds, and the countdown must still begin with 14.
    Later(-24h);
    Step(1.5);
    EXPECT_FALSE(Shown(panel));
    Later(24h);
    Step(1.5);
    EXPECT_THAT(TextOf(panel + "/CountDownBG/CountDownTime"), testing::StartsWith("14:"));
  };
  LoadSong(kFirstSong, {TapNote(2, 1000), TapNote(3, 20'000)});
  putBackAndForward("PrepareRoot/DoubleGoldWnd");
  TapStartTile();
  WaitFor("ReviveWnd");
  putBackAndForward("ReviveWnd/DailyBlindBoxCountDownPopWnd");
}

TEST_F(RoundScreen, AnEmptyCardOffersMore) {
  StartWithProps(3);
  Records().SetRecordDataInt(RecordKey::kGivePropsItemList, 1, kLifeProp);
  LoadSong();
  Tap("Card1");
  WaitFor("GetPropWnd");
  EXPECT_EQ(PropsMgr::Instance().UsingProp(), nullptr);
}

}  // namespace
}  // namespace lanefall
