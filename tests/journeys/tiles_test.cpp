#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/skin_data.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/engine.h"
#include "engine/toolkit/input.h"
#include "journeys/journey.h"
#include "play/round/auto_move.h"
#include "play/round/game_logic.h"
#include "play/round/scoring.h"
#include "play/tile/front_row.h"
#include "play/tile/hold_fill.h"
#include "play/tile/path_item.h"
#include "play/tile/vague_area.h"
#include "play/turning/change_mesh_image_vague.h"
#include "resources/audio_mgr.h"
#include "services/ads/ads_manager.h"

namespace lanefall {
namespace {

using enum PathItem::ClickType;

class Tiles : public Journey {
 protected:
  static GameDataMgr& Round() { return GameDataMgr::Instance(); }
  static double SongTime() { return AudioMgr::Instance().GetMusicPlayedTime(); }
  // What a note pays when it is hit and, if a hold, held to its end.
  static int Pays(const NoteData& note, bool perfect = true) { return NotePoints(note, perfect); }

  static NoteData TurningNote(int lane, int start, int end, std::vector<int> lanes, std::vector<int> times) {
    NoteData note = HoldNote(lane, start, end);
    note.TurningTrack = lanes;
    note.TurningTime = times;
    return note;
  }

  // Waits until the oldest untouched tile of a lane lies across the touch line.
  PathItem& Due(int lane) {
    PathItem* due = nullptr;
    WaitUntil(
        [&] {
          for (const Ref<PathItem>& tile : PathItem::OnField()) {
            if (!due && tile->Untouched() && tile->noteData.Line == lane &&
                tile->Y() < Round().touchLinePos - 20) {
              due = tile.Get();
            }
          }
          return due != nullptr;
        },
        10);
    return *due;
  }

  void Down(int finger, Vec2 world) {
    Shared<Input>().FingerDown(finger, world);
    Game().Frame();
  }
  void Up(int finger) {
    Shared<Input>().FingerUp(finger);
    Game().Frame();
  }
  void FollowToTheEnd(int finger, PathItem& hold) {
    WaitUntil([&] {
      Shared<Input>().FingerMove(finger, drive::AimAt(hold));
      return !hold.Held() || hold.Fill().CheckPressIsOver();
    });
  }

  // Plays every tile of the front row as its bottom reaches the line, and every hold to its end, with fingers
  // of its own, until `done` holds.
  void PlayAtTheLine(const std::function<bool()>& done) {
    WaitUntil([&] {
      for (const int finger : std::exchange(tapping_, {})) Shared<Input>().FingerUp(finger);
      std::erase_if(holding_, [](const std::pair<int, Ref<PathItem>>& touch) {
        const auto& [finger, hold] = touch;
        if (hold && hold->Held() && !hold->Fill().CheckPressIsOver()) {
          Shared<Input>().FingerMove(finger, drive::AimAt(*hold));
          return false;
        }
        Shared<Input>().FingerUp(finger);
        return true;
      });
      if (done()) return true;
      for (const Ref<PathItem>& tile : FrontRow::Tiles()) {
        if (!tile || !tile->Untouched() || tile->Y() > Round().touchLinePos) continue;
        Shared<Input>().FingerDown(++lastFinger_, drive::AimAt(*tile));
        if (tile->IsHold()) {
          holding_.emplace_back(lastFinger_, tile);
        } else {
          tapping_.push_back(lastFinger_);
        }
      }
      return false;
    });
  }

  // Lets the first tile fall, and waits for the offer on it.
  PathItem& Die() {
    WaitForStage(GameStage::GameRevive);
    Step(0.5);
    return *Round().ItemQueue.front().front();
  }

 private:
  std::vector<int> tapping_;
  std::vector<std::pair<int, Ref<PathItem>>> holding_;
  int lastFinger_ = 100;
};

TEST_F(Tiles, TwoFingersTakeAHoldAndATap) {
  const std::vector<NoteData> chart{HoldNote(1, 500, 2000), TapNote(3, 500), TapNote(4, 1200)};
  StartSong(kFirstSong, chart);
  PathItem& hold = Due(1);
  Down(1, drive::AimAt(hold));
  EXPECT_EQ(hold.pressState, Pressing);
  EXPECT_TRUE(Shown("StraightFill"));
  EXPECT_EQ(Round().ItemQueue.size(), 2u);

  Game().TapAt(drive::AimAt(Due(3)));
  EXPECT_EQ(Round().ItemQueue.size(), 1u);
  Game().TapAt(drive::AimAt(Due(4)));
  EXPECT_EQ(Round().Score(), Pays(chart[1]) + Pays(chart[2]));

  FollowToTheEnd(1, hold);
  Up(1);
  EXPECT_EQ(hold.pressState, FullPressed);
  EXPECT_TRUE(TextShown(fmt::format("+{}", Pays(chart[0]))));
  EXPECT_EQ(Round().Score(), Pays(chart[0]) + Pays(chart[1]) + Pays(chart[2]));
  EXPECT_EQ(Round().Combo(), 3);
}

TEST_F(Tiles, OnlyTheFrontRowAndTheStartOfAHoldAnswer) {
  StartSong(kFirstSong, {HoldNote(2, 500, 2000), TapNote(4, 900)});
  PathItem& hold = Due(2);
  const PathItem& later = *Round().ItemQueue.back().front();
  Game().TapAt(later.GetNode().WorldRect().Center());
  EXPECT_EQ(later.pressState, Init);

  const float window = 1.5f * hold.itemData->DefaultLength + hold.DelayOffset();
  Game().TapAt(hold.GetNode().ToWorld({0, window + 10}));
  EXPECT_EQ(hold.pressState, Init);
  Game().TapAt(hold.GetNode().ToWorld({0, window - 10}));
  EXPECT_EQ(hold.pressState, NofullPressed);
}

TEST_F(Tiles, ATileCloseBehindDoesNotStealATouch) {
  StartSong(kFirstSong, {TapNote(2, 500), HoldNote(2, 840, 2000), TapNote(2, 2000)});
  PathItem& tap = Due(2);
  Game().TapAt(tap.GetNode().ToWorld({0, tap.Height() - 20}));
  EXPECT_EQ(tap.pressState, FullPressed);

  PathItem& hold = Due(2);
  Down(1, drive::AimAt(hold));
  FollowToTheEnd(1, hold);
  Up(1);
  EXPECT_EQ(hold.pressState, FullPressed);
}

TEST_F(Tiles, ATurningHoldIsFollowedToBothSides) {
  const NoteData note = TurningNote(2, 500, 4000, {1, 3}, {1100, 2800});
  StartSong(kFirstSong, {note});
  PathItem& hold = Due(2);
  Down(1, drive::AimAt(hold));
  EXPECT_TRUE(Shown("TurningFill"));
  FollowToTheEnd(1, hold);
  EXPECT_NEAR(drive::AimAt(hold).x, Engine::Current().ScreenSize().x * 2.5 / 4, 1);
  Up(1);
  EXPECT_EQ(hold.pressState, FullPressed);
  EXPECT_EQ(Round().Score(), Pays(note));
}

// A tap that starts where the hold before it in its lane ends comes right on top of it, and is played by the
// next finger as the hold is let go.
TEST_F(Tiles, ATapOnTopOfAHoldIsPlayedToo) {
  const std::vector<NoteData> chart{HoldNote(2, 500, 1500), TapNote(2, 1500)};
  StartSong(kFirstSong, chart);
  PathItem& hold = Due(2);
  Down(1, drive::AimAt(hold));
  FollowToTheEnd(1, hold);
  Up(1);
  PathItem& tap = Due(2);
  EXPECT_NEAR(tap.Y(), hold.Y() + hold.Height(), 1);
  Game().TapAt(drive::AimAt(tap));
  EXPECT_EQ(tap.pressState, FullPressed);
  EXPECT_EQ(Round().Score(), Pays(chart[0]) + Pays(chart[1]));
}

TEST_F(Tiles, AFingerThatStaysPutSlidesOffATurn) {
  StartSong(kFirstSong, {TurningNote(2, 500, 3000, {3}, {1100})});
  PathItem& hold = Due(2);
  Down(1, drive::AimAt(hold));
  WaitUntil([&] { return !hold.Held(); });
  EXPECT_EQ(hold.pressState, NofullPressed);
  EXPECT_THAT(hold.pressTime, testing::AllOf(testing::Gt(0.7), testing::Lt(1.1)));
  const int score = Round().Score();
  EXPECT_GT(score, 0);
  Up(1);
  EXPECT_EQ(Round().Score(), score);
  WaitForStage(GameStage::GameEnding);
}

// A player keeps the finger where it came down, and the hold slides away from under it.
TEST_F(Tiles, AHoldHeldPastItsEndIsJudgedOnce) {
  const std::vector<NoteData> chart{HoldNote(2, 500, 2000), TapNote(3, 2600)};
  StartSong(kFirstSong, chart);
  PathItem& hold = Due(2);
  Down(1, drive::AimAt(hold));
  WaitUntil([&] { return !hold.Held(); });
  EXPECT_EQ(hold.pressState, FullPressed);
  Step(0.5);
  Up(1);
  EXPECT_EQ(Round().Score(), Pays(chart[0]));
  EXPECT_EQ(Round().Combo(), 1);

  Game().TapAt(drive::AimAt(Due(3)));
  EXPECT_EQ(Round().Combo(), 2);
  EXPECT_EQ(std::pair(Round().perfectCount, Round().greatCount), std::pair(2, 0));
  EXPECT_EQ(Round().Score(), Pays(chart[0]) + Pays(chart[1]));
}

TEST_F(Tiles, AGreatHoldThatSlidesOffKeepsTheCombosOfTheTapsMeanwhile) {
  const std::vector<NoteData> chart{HoldNote(1, 500, 3000), TapNote(3, 1200), TapNote(4, 1800)};
  StartSong(kFirstSong, chart);
  PathItem& hold = Due(1);
  const float great = ConfigValue(ConfigEntry::kPerfectDistance) + 60;
  Down(1, hold.GetNode().ToWorld({0, Round().touchLinePos + great - hold.Y()}));
  ASSERT_EQ(hold.pressState, Pressing);
  EXPECT_EQ(Round().Combo(), 0);
  Game().TapAt(drive::AimAt(Due(3)));
  Game().TapAt(drive::AimAt(Due(4)));
  EXPECT_EQ(Round().Combo(), 2);

  WaitUntil([&] { return !hold.Held(); });
  Up(1);
  EXPECT_EQ(hold.pressState, FullPressed);
  EXPECT_EQ(Round().Combo(), 2);
  EXPECT_EQ(std::pair(Round().perfectCount, Round().greatCount), std::pair(2, 1));
  EXPECT_EQ(Round().Score(), Pays(chart[0], /*perfect=*/false) + Pays(chart[1]) + Pays(chart[2]));
}

TEST_F(Tiles, ASecondFingerOnAHoldNeitherJudgesItAgainNorLetsItGo) {
  const NoteData note = HoldNote(2, 500, 2500);
  StartSong(kFirstSong, {note});
  PathItem& hold = Due(2);
  Down(1, drive::AimAt(hold));
  Step(0.3);
  Down(2, drive::AimAt(hold) + Vec2(10, 10));
  Step(0.2);
  Up(1);
  EXPECT_EQ(hold.pressState, Pressing);
  WaitUntil([&] { return !hold.Held(); });
  Up(2);
  EXPECT_EQ(hold.pressState, FullPressed);
  EXPECT_EQ(Round().Combo(), 1);
  EXPECT_EQ(Round().perfectCount, 1);
  EXPECT_EQ(Round().Score(), Pays(note));
}

// On song 2001 a tap follows close behind a long hold in the same lane, and the hit area of each reaches over
// the end of the other. A second finger that comes down there, just above the hold's top, plays the tap,
// whether the first finger still holds the hold or has let it go; one that holds it goes on holding it alone.
class TapBehindAHeldHold : public Tiles, public testing::WithParamInterface<bool> {};

TEST_P(TapBehindAHeldHold, IsPlayedByANewFinger) {
  const bool held = GetParam();
  constexpr float kAboveTheTop = 21;
  const std::vector<NoteData> chart{HoldNote(1, 3462, 4435), TapNote(1, 4615)};
  StartSong(2001, chart);
  PathItem& hold = Due(1);
  Down(1, drive::AimAt(hold));
  ASSERT_EQ(hold.pressState, Pressing);

  PathItem* tap = nullptr;
  Vec2 between{};
  WaitUntil([&] {
    tap = PathItem::OnField().back().Get();
    between = hold.GetNode().ToWorld({0, hold.Height()}) + Vec2(0, kAboveTheTop);
    return tap != &hold && between.y < Engine::Current().ScreenSize().y - 10 &&
           tap->Area().Shape().Covers(between) && hold.Area().Shape().Covers(between);
  });
  if (!held) Up(1);
  Down(2, between);
  EXPECT_EQ(tap->pressState, FullPressed);
  EXPECT_EQ(Round().perfectCount + Round().greatCount, 2);
  if (!held) return Up(2);

  FollowToTheEnd(1, hold);
  Up(1);
  EXPECT_EQ(hold.pressState, FullPressed);
  Up(2);
  // The tap is played well above the line.
  EXPECT_EQ(Round().Score(), Pays(chart[0]) + Pays(chart[1], /*perfect=*/false));
}

INSTANTIATE_TEST_SUITE_P(Tiles, TapBehindAHeldHold, testing::Bool(),
                         [](const auto& info) { return info.param ? "Held" : "LetGo"; });

// On song 1002 a hold follows a tap. A finger that rests on the hold while the tap is played has not taken it
// (it came down before the hold's turn), and lifting it takes nothing either: the hold waits for its press,
// and pays in full.
TEST_F(Tiles, AFingerThatLiftsStartsNoHold) {
  const std::vector<NoteData> chart{TapNote(4, 7800), HoldNote(3, 8400, 9334)};
  StartSong(1002, chart);
  PathItem& tap = Due(4);
  PathItem& hold = *PathItem::OnField().back();
  ASSERT_TRUE(hold.IsHold());
  Down(2, hold.GetNode().ToWorld({0, 50}));
  Game().TapAt(drive::AimAt(tap));
  ASSERT_EQ(tap.pressState, FullPressed);
  Up(2);
  Step(0.1);
  EXPECT_EQ(hold.pressState, Init);
  EXPECT_EQ(Round().Score(), Pays(chart[0]));

  Down(1, drive::AimAt(Due(3)));
  EXPECT_EQ(hold.pressState, Pressing);
  FollowToTheEnd(1, hold);
  Step(0.1);
  Up(1);
  EXPECT_EQ(hold.pressState, FullPressed);
  EXPECT_EQ(Round().Score(), Pays(chart[0]) + Pays(chart[1]));
  EXPECT_EQ(Round().Combo(), 2);
}

// A thumb taps a tile and stays where it came down, while the bottom of the screen plays on and the pool
// hands that tile's node out to the notes that follow. Shifted a little, and then lifted, it takes nothing.
struct RestingThumb {
  int song = 0;
  // The tap that it plays, and for how long it rests.
  int start = 0, lane = 0;
  double seconds = 0;
};

class ThumbAtRest : public Tiles, public testing::WithParamInterface<RestingThumb> {};

TEST_P(ThumbAtRest, TakesNothingWhenItShiftsOrLifts) {
  constexpr int kThumb = 1;
  constexpr float kShift = 12;
  const RestingThumb& rest = GetParam();
  StartSong(rest.song);
  PathItem* tapped = nullptr;
  PlayAtTheLine([&] {
    for (const Ref<PathItem>& tile : FrontRow::Tiles()) {
      const NoteData& note = tile->noteData;
      if (tile->Untouched() && note.StartTime == rest.start && note.Line == rest.lane &&
          tile->Y() <= Round().touchLinePos)
        tapped = tile.Get();
    }
    return tapped != nullptr;
  });
  const Vec2 at = drive::AimAt(*tapped);
  Down(kThumb, at);
  ASSERT_EQ(tapped->pressState, FullPressed);
  const double tappedAt = GameLogic::Instance().FieldTime();
  PlayAtTheLine([&] { return GameLogic::Instance().FieldTime() >= tappedAt + rest.seconds; });
  ASSERT_EQ(Stage(), GameStage::GamePlaying);

  // What the tiles now on the field have come to, and what the round has counted.
  const std::vector<Ref<PathItem>> onField(PathItem::OnField().begin(), PathItem::OnField().end());
  const auto look = [&] {
    std::vector<int> states;
    for (const Ref<PathItem>& tile : onField) states.push_back(static_cast<int>(tile->pressState));
    return std::tuple(states, Round().Score(), Round().Combo());
  };
  const auto before = look();
  Shared<Input>().FingerMove(kThumb, at + Vec2(0, kShift));
  Game().Frame();
  EXPECT_EQ(look(), before);
  Up(kThumb);
  EXPECT_EQ(look(), before);
}

INSTANTIATE_TEST_SUITE_P(Tiles, ThumbAtRest,
                         testing::Values(RestingThumb{1012, 9857, 1, 4}, RestingThumb{1012, 2786, 4, 3},
                                         RestingThumb{2003, 7286, 4, 5}),
                         [](const auto& info) {
                           const RestingThumb& rest = info.param;
                           return fmt::format("Song{}At{}For{}", rest.song, rest.start, rest.seconds);
                         });

// Some skins push their holds down instead of filling them. Lifting the finger as soon as each hold is
// done, short holds and long, must pay the same on either.
TEST_F(Tiles, AHoldPaysTheSameWhetherItIsFilledOrPushed) {
  const std::vector<NoteData> chart{HoldNote(2, 500, 1150), HoldNote(3, 1800, 2600), HoldNote(1, 3200, 4100),
                                    HoldNote(4, 4700, 5400)};
  std::vector<int> scores;
  for (const int skin : {4001, 4004}) {
    StartAtHome();
    RoleSkinMgr::Instance().UnlockAndSelect(*SkinDataManager::Instance().GetItem(skin));
    StartSong(kFirstSong, chart);
    for (const NoteData& note : chart) {
      PathItem& hold = Due(note.Line);
      EXPECT_EQ(hold.pressType, skin == 4004 ? PathItem::PressType::Push : PathItem::PressType::Press);
      Down(1, drive::AimAt(hold));
      FollowToTheEnd(1, hold);
      Up(1);
      EXPECT_EQ(hold.pressState, FullPressed);
    }
    scores.push_back(Round().Score());
    Quit();
  }
  EXPECT_EQ(scores.front(), scores.back());
}

// A finger already on the line takes a hold whose bottom has not yet reached it, turning or not.
class EarlyPress : public Tiles, public testing::WithParamInterface<bool> {};

TEST_P(EarlyPress, StartsAHoldAsItArrives) {
  const bool turning = GetParam();
  const NoteData note = turning ? TurningNote(2, 1000, 3500, {3}, {2200}) : HoldNote(2, 1000, 3500);
  StartSong(kFirstSong, {note});
  PathItem* hold = nullptr;
  WaitUntil([&] {
    for (const Ref<PathItem>& tile : PathItem::OnField()) hold = tile.Get();
    return hold && hold->Y() < Round().touchLinePos + 150;
  });
  // Below the tile only its own lane counts, not the one it turns into.
  Game().TapAt(hold->GetNode().ToWorld({hold->Width() + 2, Round().touchLinePos - hold->Y()}));
  EXPECT_EQ(hold->pressState, Init);
  Down(1, drive::AimAt(*hold));
  EXPECT_GT(hold->Y(), Round().touchLinePos);
  EXPECT_EQ(hold->pressState, Pressing);
  FollowToTheEnd(1, *hold);
  Up(1);
  EXPECT_EQ(hold->pressState, FullPressed);
  EXPECT_EQ(Round().Score(), Pays(note));
}

INSTANTIATE_TEST_SUITE_P(Tiles, EarlyPress, testing::Bool(),
                         [](const auto& info) { return info.param ? "Turning" : "Straight"; });

TEST_F(Tiles, AHoldLetGoDuringAPauseStillEndsTheSong) {
  StartSong(kFirstSong, {HoldNote(2, 500, 1500)});
  Down(1, drive::AimAt(Due(2)));
  Tap("BtnPause");
  Up(1);
  Tap("PauseRoot/Menu/PlayBtn");
  WaitForStage(GameStage::GameEnding);
  EXPECT_GT(Round().Score(), 0);
}

// The pause page comes up over the finger on the hold. A player who keeps it there goes on holding when play
// goes on; one who moved it away while paused has let go.
class HoldThroughAPause : public Tiles, public testing::WithParamInterface<bool> {};

TEST_P(HoldThroughAPause, GoesOnWhileTheFingerStays) {
  const bool stays = GetParam();
  const NoteData note = HoldNote(2, 500, 3000);
  StartSong(kFirstSong, {note});
  PathItem& hold = Due(2);
  Down(1, drive::AimAt(hold));
  Step(0.3);
  Tap("BtnPause");
  if (!stays) Shared<Input>().FingerMove(1, drive::AimAt(hold) + Vec2(hold.Width() * 2, 0));
  Tap("PauseRoot/Menu/PlayBtn");
  Step(0.2);
  if (!stays) {
    EXPECT_EQ(hold.pressState, NofullPressed);
    Up(1);
    return;
  }
  EXPECT_EQ(hold.pressState, Pressing);
  FollowToTheEnd(1, hold);
  Up(1);
  EXPECT_EQ(hold.pressState, FullPressed);
  EXPECT_EQ(Round().Combo(), 1);
  EXPECT_EQ(Round().Score(), Pays(note));
}

INSTANTIATE_TEST_SUITE_P(Tiles, HoldThroughAPause, testing::Bool(),
                         [](const auto& info) { return info.param ? "Stays" : "Moves"; });

// Losing the focus brings up the pause page and lifts every finger. The player puts the finger back on the
// hold meanwhile, and goes on with another: the hold is still held, and pays in full.
TEST_F(Tiles, AHoldOutlivesAFocusLoss) {
  const NoteData note = HoldNote(3, 1000, 1934);
  StartSong(1002, {note});
  PathItem& hold = Due(3);
  Down(1, drive::AimAt(hold));
  Step(0.2);
  Engine::Current().SetFocused(false);
  Step(0.5);
  EXPECT_FALSE(Shared<Input>().AnyFinger());
  Down(2, drive::AimAt(hold));
  Engine::Current().SetFocused(true);
  Tap("PauseRoot/Menu/PlayBtn");
  Step(0.1);
  EXPECT_EQ(hold.pressState, Pressing);
  FollowToTheEnd(2, hold);
  Step(0.1);
  Up(2);
  EXPECT_EQ(hold.pressState, FullPressed);
  EXPECT_EQ(Round().Score(), Pays(note));
}

TEST_F(Tiles, TheSongWaitsForAHoldThatOutlastsItsLastTile) {
  const std::vector<NoteData> chart{HoldNote(1, 500, 3000), TapNote(3, 500)};
  StartSong(kFirstSong, chart);
  Game().Play(8);
  EXPECT_EQ(Round().Score(), Pays(chart[0]) + Pays(chart[1]));
  EXPECT_EQ(Round().GameStar(), 3);
}

// The last tile by its start is a tap, and a hold that began earlier outlasts it: the round goes on while a
// finger holds the hold, and ends, with the hold paid in full, once it is done.
TEST_F(Tiles, ARoundEndsWithTheHoldThatOutlastsItsLastTap) {
  const std::vector<NoteData> chart{HoldNote(1, 500, 4000), TapNote(3, 1500)};
  StartSong(kFirstSong, chart);
  PathItem& hold = Due(1);
  Down(1, drive::AimAt(hold));
  PathItem& tap = Due(3);
  Game().TapAt(drive::AimAt(tap));
  WaitUntil([&] {
    Shared<Input>().FingerMove(1, drive::AimAt(hold));
    return !tap.IsActiveAndEnabled();
  });
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  EXPECT_EQ(hold.pressState, Pressing);

  FollowToTheEnd(1, hold);
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  Up(1);
  EXPECT_EQ(hold.pressState, FullPressed);
  EXPECT_EQ(Round().Score(), Pays(chart[0]) + Pays(chart[1]));
  WaitForStage(GameStage::GameEnding);
  EXPECT_EQ(Round().GameStar(), 3);
}

TEST_F(Tiles, ASpareLifePaysForAWholeRow) {
  StartSong(kFirstSong, {TapNote(1, 500), TapNote(3, 500), TapNote(2, 1500)});
  Round().SetHp(2);
  Game().TapAt(drive::AimAt(Due(2)));
  EXPECT_EQ(Round().Hp(), 1);
  EXPECT_EQ(Round().Score(), Pays(TapNote(2, 1500)));
  EXPECT_EQ(Journaled("show_miss").size(), 1u);
}

TEST_F(Tiles, InAutoPlayTheyPressThemselves) {
  const std::vector<NoteData> chart{TapNote(1, 500), HoldNote(2, 1000, 2500), TapNote(3, 1500)};
  LoadSong(kFirstSong, chart);
  AutoMove::Instance().useAutoMove = true;
  TapStartTile();
  WaitForStage(GameStage::GameEnding);
  // Every press is perfect, and a hold is paid as it is taken, held for no time.
  EXPECT_EQ(Round().Score(),
            Pays(chart[0]) + HitPoints(ItemType::press, 0, /*perfect=*/true) + Pays(chart[2]));
}

TEST_F(Tiles, TheFirstReviveIsFreeAndPlayGoesOnFromTheMissedTile) {
  const NoteData first = TapNote(2, 1000);
  StartSong(kFirstSong, {first, TapNote(3, 2000)});
  PathItem& missed = Die();
  EXPECT_NEAR(missed.Y(), Round().touchLinePos - missed.GetPassLineOffset(), 1);
  const double pausedAt = SongTime();

  TapText("Free");
  EXPECT_EQ(Round().Hp(), 1);
  EXPECT_FALSE(Shown("ReviveWnd"));
  EXPECT_TRUE(Shown("ClickGuideEffect/Hand"));
  Step(ConfigValue(ConfigEntry::kReviveSeconds) + 1);
  EXPECT_EQ(Stage(), GameStage::GameRevive);

  Game().TapAt(drive::AimAt(missed));
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  EXPECT_EQ(Round().Score(), Pays(first));
  EXPECT_LT(SongTime(), pausedAt - 0.3);

  Die();
  EXPECT_FALSE(TextShown("Free"));
}

// The offer on a hold asks for a press, but a plain tap on the hold goes on too, as it does on a tap. Held to
// its end, the hold pays for the time it was held.
class ReviveOnAHold : public Tiles, public testing::WithParamInterface<bool> {};

TEST_P(ReviveOnAHold, GoesOnFromATapOrAPress) {
  const bool held = GetParam();
  const NoteData note = HoldNote(2, 1000, 2500);
  StartSong(kFirstSong, {note, TapNote(3, 3500)});
  PathItem& missed = Die();
  ASSERT_TRUE(missed.IsHold());
  TapText("Free");
  EXPECT_TRUE(Shown("PressGuideEffect/Hand"));
  if (held) {
    Down(1, drive::AimAt(missed));
    FollowToTheEnd(1, missed);
    Up(1);
  } else {
    Game().TapAt(drive::AimAt(missed));
  }
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  EXPECT_EQ(missed.pressState, held ? FullPressed : NofullPressed);
  // Tapped, it was held for no time at all.
  EXPECT_EQ(Round().Score(), held ? Pays(note) : HitPoints(ItemType::press, 0, /*perfect=*/true));

  Game().TapAt(drive::AimAt(Due(3)));
  WaitForStage(GameStage::GameEnding);
  EXPECT_EQ(Round().perfectCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Tiles, ReviveOnAHold, testing::Bool(),
                         [](const auto& info) { return info.param ? "Held" : "Tapped"; });

// A hold that is held while a tap falls on the last life, the tap of its own row or of a later one, is let go
// by the roll-back: it pays for what was held until then, once, however the finger lifts and whether the
// revive brings play back or runs out to the results.
struct HeldAtTheRollBack {
  bool sameRow = false;
  bool liftsDuringTheOffer = false;
  bool revives = true;
};

class HoldHeldAtTheRollBack : public Tiles, public testing::WithParamInterface<HeldAtTheRollBack> {};

TEST_P(HoldHeldAtTheRollBack, PaysForWhatWasHeldOnce) {
  const auto [sameRow, liftsDuringTheOffer, revives] = GetParam();
  const std::vector<NoteData> chart{HoldNote(1, 500, 4000), TapNote(3, sameRow ? 500 : 1500),
                                    TapNote(2, 5000)};
  // A later revive costs an ad, which this player lets pass.
  if (!revives) Save().SetInt(RecordKey::kIsFirstDeath, 1);
  StartSong(kFirstSong, chart);
  PathItem& hold = Due(1);
  const double pressedAt = GameLogic::Instance().FieldTime();
  Down(1, drive::AimAt(hold));
  ASSERT_EQ(hold.pressState, Pressing);

  WaitForStage(GameStage::GameRollback);
  const double held = GameLogic::Instance().FieldTime() - pressedAt;
  ASSERT_GT(held, 0.5);
  const int points = HitPoints(ItemType::press, held, /*perfect=*/true);
  EXPECT_EQ(hold.pressState, FullPressed);
  EXPECT_EQ(Round().Score(), points);

  Die();
  const TileRow& row = Round().ItemQueue.front();
  const auto untouched =
      std::ranges::find_if(row, [](const Ref<PathItem>& tile) { return tile->Untouched(); });
  ASSERT_NE(untouched, row.end());
  PathItem& missed = **untouched;
  EXPECT_EQ(missed.noteData.Line, 3);
  EXPECT_EQ(Round().Score(), points);
  if (liftsDuringTheOffer) Up(1);
  if (!revives) {
    WaitUntil([this] { return Stage() == GameStage::GameResult; },
              ConfigValue(ConfigEntry::kReviveSeconds) + 4);
    if (!liftsDuringTheOffer) Up(1);
    EXPECT_EQ(Round().Score(), points);
    return;
  }
  TapText("Free");
  Game().TapAt(drive::AimAt(missed));
  ASSERT_EQ(Stage(), GameStage::GamePlaying);
  EXPECT_EQ(Round().Score(), points + Pays(chart[1]));
  if (!liftsDuringTheOffer) Up(1);
  // Pressed again, the hold that was let go earns nothing more.
  Down(2, drive::AimAt(hold));
  Up(2);
  EXPECT_EQ(hold.pressState, FullPressed);

  Game().TapAt(drive::AimAt(Due(2)));
  WaitForStage(GameStage::GameEnding);
  EXPECT_EQ(Round().Score(), points + Pays(chart[1]) + Pays(chart[2]));
  EXPECT_EQ(Round().perfectCount, 3);
}

INSTANTIATE_TEST_SUITE_P(Tiles, HoldHeldAtTheRollBack,
                         testing::Values(HeldAtTheRollBack{true, true}, HeldAtTheRollBack{true, false},
                                         HeldAtTheRollBack{false, true}, HeldAtTheRollBack{false, false},
                                         HeldAtTheRollBack{false, true, false},
                                         HeldAtTheRollBack{false, false, false}),
                         [](const auto& info) {
                           return std::string(info.param.sameRow ? "SameRow" : "EarlierRow") +
                                  (info.param.liftsDuringTheOffer ? "LiftedDuringTheOffer" : "LiftedAfter") +
                                  (info.param.revives ? "" : "WithoutARevive");
                         });

TEST_F(Tiles, APauseWhileTheMissedTileFlashesTakesNoSecondLife) {
  StartSong(kFirstSong, {TapNote(2, 500), TapNote(3, 20'000)});
  WaitFor("RedTweenImage");
  Step(0.6);
  Tap("BtnPause");
  Tap("PauseRoot/Menu/PlayBtn");
  ASSERT_EQ(Stage(), GameStage::GameRollback);
  Die();
  TapText("Free");
  Game().Play(2);
  EXPECT_EQ(Stage(), GameStage::GamePlaying);
  EXPECT_EQ(Round().Hp(), 1);
}

TEST_F(Tiles, ALaterReviveCostsAnAd) {
  Save().SetInt(RecordKey::kIsFirstDeath, 1);
  StartSong(kFirstSong, {HoldNote(2, 1000, 2000)});
  PathItem& missed = Die();
  Tap("AdReviveBtn");
  WaitFor("HouseAd");
  Step(ConfigValue(ConfigEntry::kReviveSeconds) + 1);
  EXPECT_EQ(Round().Hp(), 0);
  Tap("HouseAd/Close");
  WaitUntil([] { return Round().Hp() == 1; }, 5);
  EXPECT_EQ(Journaled("click_revive_success").size(), 1u);

  Game().TapAt(missed.GetNode().ToWorld({0, missed.itemData->DefaultLength + 20}));
  EXPECT_EQ(Stage(), GameStage::GameRevive);
  Game().Play(3);
  EXPECT_EQ(Round().GameStar(), 3);
}

// However the request for an ad comes to nothing, the count-down goes on to the results.
class RefusedRevive : public Tiles, public testing::WithParamInterface<std::string> {};

TEST_P(RefusedRevive, RunsOutToTheResults) {
  if (GetParam() == "empty") settings.ads = AdsSetting::Empty;
  if (GetParam() == "fail") settings.ads = AdsSetting::Fail;
  Save().SetInt(RecordKey::kIsFirstDeath, 1);
  StartSong(kFirstSong, {TapNote(2, 1000)});
  if (GetParam() == "capped") AdsManager::Instance().advCount = 0;
  Die();
  if (GetParam() != "ignored") Tap("AdReviveBtn");
  WaitUntil([&] { return Stage() == GameStage::GameResult; }, ConfigValue(ConfigEntry::kReviveSeconds) + 4);
  EXPECT_EQ(Round().Hp(), 0);
  WaitFor("ResultWnd");
}

INSTANTIATE_TEST_SUITE_P(Tiles, RefusedRevive, testing::Values("ignored", "empty", "fail", "capped"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace lanefall
