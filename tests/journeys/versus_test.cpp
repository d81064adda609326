/*
 * Drives matches against a computed opponent through the game's own pages and checks coins,
 * verdict, records and journal. Arrive sets the coins, song pool and chart and opens the page; a
 * tap on a tier then leads through a search and a count-down to a round and its result. Match,
 * Records and Round reach state that the running game shares, so the entries that shape a match
 * are set before the tap that starts it. Coins are compared with the starting amount, which
 * exposes a fee taken twice or too early.
 */
#include <functional>

#include "core/tables/global_data.h"
#include "journeys/result_journey.h"
#include "play/level/level_manager.h"
#include "play/round/game_logic.h"
#include "play/tile/front_row.h"
#include "play/tile/path_item.h"
#include "play/versus/match_records.h"
#include "play/versus/pk_mgr.h"

namespace lanefall {
namespace {

using namespace RecordKey;

constexpr int kSong = 1002;
// The fees of the first and the second tier. A win pays back twice the fee, so the player ends one
// fee richer: 120 - 50 + 100 = 170.
constexpr int kFee = 50, kHighFee = 150;

class Versus : public ResultJourney {
 protected:
  static PKMgr& Match() { return PKMgr::Instance(); }
  static int Coins() { return Records().Game_Coin(); }
  static void SetEntry(int entry, std::string text) {
    GlobalDataManager::Instance().GetItem(entry)->StringValue = std::move(text);
  }

  // On the page, with both tiers playing one song of four taps.
  void Arrive(int coins) {
    StartAsRegular();
    Records().SetGame_Coin(coins);
    // Of this list only 1002 gives the match a song; with "7/8" in its place no match starts, as a
    // later test shows.
    for (const int pool : {ConfigEntry::kPkSongs1, ConfigEntry::kPkSongs2}) SetEntry(pool, "7/1002/x");
    ReplaceChart(kSong, {TapNote(1, 300), TapNote(2, 700), TapNote(3, 1100), TapNote(4, 1500)});
    Tap("BottomToggleGroup/Pk");
    Step(0.5);
  }

  // The opponent meets its first check at the last note.
  static void MakeOpponentLast() {
    for (const int entry : {ConfigEntry::kPkFailProgress1, ConfigEntry::kPkFailProgress2})
      SetEntry(entry, "100/100");
  }

  void PlayToResult() {
    WaitForStage(GameStage::GamePlaying);
    for (int second = 0; second < 60 && !Shown("PkResultWnd"); ++second) Game().Play(1);
    WaitFor("PkResultWnd");
  }

  // Starts the match again with the first seed whose plan for the opponent of level 2, with no greats, is
  // one that `wanted` takes.
  static void PlanOpponent(Endurance endurance, const std::function<bool(const std::vector<int>&)>& wanted) {
    // The search has no upper bound, so `wanted` must accept a plan that some seed can give. The
    // test's entries must also agree with `endurance` and with the absence of greats, or the match
    // would plan from other odds than those tried here.
    for (int seed = 0;; ++seed) {
      Random random(seed);
      Endurance checks = endurance;
      if (!wanted(PlanScores(Round().songNoteData, 2, 0, checks, random))) continue;
      // Seeding comes directly before the restart so that the match draws the same numbers as the
      // trial. Another draw from the shared generator in between would change the plan.
      Shared<Random>().Seed(seed);
      Match().StartPkMatch();
      Match().GetTotalAIScore();
      return;
    }
  }

  // Reads the number behind the first space; stoi skips the space itself. A text without a space
  // makes substr throw, since find then returns npos.
  int ShownScore(const std::string& side) {
    const std::string text = TextOf(side + "/score");
    return std::stoi(text.substr(text.find(' ')));
  }
};

TEST_F(Versus, AWonMatchPaysTwiceTheFeeAndLeavesTheSongsRecordsAlone) {
  Arrive(120);
  EXPECT_EQ(TextOf("Count2"), "Win rate 0%");
  Tap("Tier1/PlayBtn");
  WaitFor("PkRoot");
  // Match().player is the opponent, not the user, who appears on the result as "You".
  EXPECT_EQ(TextOf("BG2/Name"), Match().player.name);
  EXPECT_EQ(Coins(), 120);
  WaitFor("Count3");
  EXPECT_EQ(Coins(), 120 - kFee);
  for (const char* hidden : {"PrepareRoot", "GameStart", "HpList", "PlayGameWnd/Slider", "PkMatchWnd"})
    EXPECT_FALSE(Shown(hidden)) << hidden;

  PlayToResult();
  EXPECT_EQ(Coins(), 120 + kFee);
  Step(2.5);
  EXPECT_TRUE(TextShown("Victory!"));
  EXPECT_EQ(TextOf("Bg1/name"), "You");
  EXPECT_EQ(ShownScore("Bg1"), Round().Score());
  EXPECT_EQ(TextOf("PkResultWnd/UIResourceBar/Res1/CoinText"), "170");
  for (const char* record : {kSongStarList, kSongCrownList, kSongBestScore, kSongListMode})
    EXPECT_EQ(Records().GetRecordDataInt(record, kSong), 0) << record;
  EXPECT_THAT(Journaled("show_pkresult"), testing::Contains(testing::HasSubstr(R"("pkresult":true)")));

  Tap("BottomA/BackButton");
  EXPECT_EQ(TextOf("Count1"), "Matches 1");
  EXPECT_EQ(TextOf("Count2"), "Win rate 100%");
  EXPECT_EQ(Coins(), 120 + kFee);
}

TEST_F(Versus, AnOpponentWhoSurvivesALoopPlaysTheNextOneToo) {
  Arrive(kFee);
  MakeOpponentLast();
  SetEntry(ConfigEntry::kPkGreatChance1, "0/0");
  Tap("Tier1/PlayBtn");
  WaitFor("Count3");
  // A plan for the first loop that has no death in it.
  PlanOpponent({.death = 100, .deathUpLevel = 100},
               [](const std::vector<int>& plan) { return plan.back() != kOpponentDies; });
  PlayToResult();
  EXPECT_TRUE(Match().isWin);
  // EndlessNowLevel counts from 0. With two loops the opponent meets 8 notes and drops out at the
  // eighth, which gives 2 * (4 * 2 - 1) = 14 points.
  const int loops = GameLogic::Instance().EndlessNowLevel() + 1;
  EXPECT_GE(loops, 2);
  // Two points for every tap but the last.
  EXPECT_EQ(ShownScore("Bg2"), 2 * (4 * loops - 1));
}

// The roll-back after the player's miss tells the panel the score again. That must not play the opponent's
// next note, which here is its drop-out: the player was out first.
TEST_F(Versus, APlayerWhoMissesFirstLosesThoughTheOpponentWouldDropOutNext) {
  Arrive(120);
  // A check at 75 percent of four notes falls on the third, hence the plan of two hits and a
  // drop-out. PlanOpponent below has to be given the same 75.
  for (const int entry : {ConfigEntry::kPkFailProgress1, ConfigEntry::kPkFailProgress2})
    SetEntry(entry, "75/75");
  SetEntry(ConfigEntry::kPkGreatChance1, "0/0");
  Tap("Tier1/PlayBtn");
  WaitFor("Count3");
  PlanOpponent({.death = 75, .deathUpLevel = 75}, [](const std::vector<int>& plan) {
    return plan == std::vector{2, 2, kOpponentDies};
  });
  WaitForStage(GameStage::GamePlaying);
  for (int hit = 0; hit < 2; ++hit) {
    WaitUntil([] {
      const auto row = FrontRow::Tiles();
      return !row.empty() && row.front()->Y() < Round().touchLinePos - 20;
    });
    Game().TapAt(drive::AimAt(*FrontRow::Tiles().front()));
  }
  EXPECT_EQ(Round().Score(), 4);

  // No further tap is made, so the third note becomes the player's miss.
  WaitFor("PkResultWnd");
  EXPECT_FALSE(Match().isWin);
  // The bonus is a tenth in whole numbers: 4 / 10 is 0, so the total stays 4.
  EXPECT_EQ(Match().totalScore, 4 + 4 / 10);
  EXPECT_EQ(Coins(), 120 - kFee);
  Step(2.5);
  EXPECT_TRUE(Shown("TopAnr/Fail"));
  EXPECT_THAT(Journaled("show_pkresult"), testing::Contains(testing::HasSubstr(R"("pkresult":false)")));
}

TEST_F(Versus, LostMatchesCostTheirFeesUntilTheCoinsRunOut) {
  // The coins go from 310 to 160 to 10, which is too little for a third fee of 150.
  Arrive(2 * kHighFee + 10);
  MakeOpponentLast();
  Tap("Tier2/PlayBtn");
  WaitFor("TopAnr/Fail");
  EXPECT_EQ(Coins(), kHighFee + 10);
  EXPECT_EQ(TextOf("Bg1/name"), Match().player.name);
  // The winning opponent plays on behind the result, so its score is read twice and the gain is
  // checked.
  const int atFirst = ShownScore("Bg1");
  Step(5.1);
  EXPECT_THAT(ShownScore("Bg1") - atFirst, testing::AllOf(testing::Ge(8), testing::Le(16)));
  EXPECT_FALSE(Shown("AiFlag"));

  Tap("BottomA/NextButton");
  WaitFor("PkMatchWnd");
  WaitFor("TopAnr/Fail");
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(OpponentLevel(), 1);

  Tap("BottomA/NextButton");
  WaitFor("NoEnoughCoinWnd2");
  EXPECT_FALSE(Match().isPking);
  EXPECT_EQ(MatchesPlayed(), 2);
  // The next button does not count as a tap on a tier, and the refused third match opens no search
  // page.
  EXPECT_THAT(Journaled("click_pkmatchbtn"), testing::SizeIs(1));
  EXPECT_THAT(Journaled("show_pkmatchpage"), testing::SizeIs(2));
}

TEST_F(Versus, NoMatchStartsWithoutTheFeeOrASong) {
  // Each tier fails for its own reason: the first is affordable but gets no song, the second has
  // its song but costs one coin more than there is.
  Arrive(kHighFee - 1);
  SetEntry(ConfigEntry::kPkSongs1, "7/8");
  Tap("Tier1/PlayBtn");
  WaitForText("The match could not start. Try again.");
  Tap("Tier2/PlayBtn");
  WaitFor("NoEnoughCoinWnd2");
  EXPECT_FALSE(Match().isPking);
  EXPECT_EQ(Coins(), kHighFee - 1);
}

TEST_F(Versus, OfflineTheConnectionIsMissedBeforeTheCoins) {
  settings.device.network = Reachability::None;
  StartAtHome();
  Records().SetGame_Coin(0);
  Tap("BottomToggleGroup/Pk");
  Step(0.5);
  Tap("Tier1/PlayBtn");
  WaitForText("No internet connection");
  EXPECT_FALSE(Shown("NoEnoughCoinWnd2"));
}

TEST_F(Versus, LeavingASlowSearchForfeitsTheFee) {
  Arrive(120);
  Tap("Tier1/PlayBtn");
  // The song never arrives.
  LevelManager::Instance().StopAllRoutines();
  LevelManager::Instance().startGame = false;
  // The two steps enclose the moment when the way out appears, between 9.5 and 10.5 seconds.
  Step(9.5);
  EXPECT_FALSE(Shown("PkMatchWnd/BackBtn"));
  Step(1);
  Tap("PkMatchWnd/BackBtn");
  WaitFor("PkPage");
  EXPECT_EQ(Coins(), 120 - kFee);
  EXPECT_EQ(MatchesPlayed(), 0);

  // A song that arrives after the player has left must not bring up the abandoned match.
  LoadSong();
  EXPECT_FALSE(Shown("PKGroup"));
}

TEST_F(Versus, APauseCostsTheOnlyLifeAndTheFeeIsTakenOnce) {
  Arrive(120);
  Tap("Tier1/PlayBtn");
  Node& panel = Game().UntilShown("PKGroup");
  // Showing the panel again, in the count-down and in play, must not charge the fee again.
  for (const GameStage stage : {GameStage::WaitPlaying, GameStage::GamePlaying}) {
    WaitForStage(stage);
    panel.SetActive(false);
    panel.SetActive(true);
  }
  Tap("BtnPause");
  Step(0.5);
  Tap("Menu/PlayBtn");
  WaitFor("TopAnr/Fail");
  EXPECT_EQ(Coins(), 120 - kFee);
}

TEST_F(Versus, TheCountDownWaitsForAGuide) {
  Arrive(kFee);
  NoteData turning = HoldNote(1, 300, 1500);
  turning.TurningTrack = {2};
  turning.TurningTime = {900};
  ReplaceChart(kSong, {turning});
  Records().SetRecordDataInt(kHasShowTurningGuideWnd, 0);
  Tap("Tier1/PlayBtn");
  WaitFor("GuideWnd");
  Step(5);
  EXPECT_EQ(Stage(), GameStage::WaitPlaying);
  Tap("GuideTex/PlayBtn");
  WaitForStage(GameStage::GamePlaying);
}

TEST_F(Versus, TheVerdictWaitsForTheInterstitialAndTheSongsCardStartsAnOrdinaryRound) {
  settings.ads = AdsSetting::Fill;
  Arrive(kFee);
  MakeOpponentLast();
  Tap("Tier1/PlayBtn");
  WaitFor("PkResultWnd");
  WaitFor("HouseAd/Close");
  // The result window is already up behind the ad, so the verdict's own node has to be checked.
  EXPECT_FALSE(Shown("TopAnr/Fail"));
  CloseAd();
  EXPECT_TRUE(Shown("TopAnr/Fail"));

  Tap("Song1002/Card");
  WaitForRound();
  EXPECT_FALSE(Shown("PkResultWnd") || Shown("PKGroup"));
  EXPECT_EQ(GameLogic::Instance().GetGameMode(), GameMode::normal);
}

}  // namespace
}  // namespace lanefall
