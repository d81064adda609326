/*
 * Plays whole rounds through simulated fingers and frames, then checks what the round, the records
 * and the result window hold. A test gives its chart to StartSong, or to LoadSong followed by
 * TapStartTile when something must happen before the start. Hit then presses one tile at a time,
 * or the driver's Play takes over, while WaitForStage follows the round from stage to stage. The
 * helpers read the same singletons that the game uses, so a value is good only for the moment at
 * which it is read.
 */
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/tables/skin_data.h"
#include "core/tables/song_data.h"
#include "core/tables/style_data.h"
#include "economy/props/props_mgr.h"
#include "engine/engine.h"
#include "engine/toolkit/input.h"
#include "journeys/journey.h"
#include "play/round/game_logic.h"
#include "play/round/scoring.h"
#include "play/tile/gold_path_item.h"
#include "play/tile/path_item.h"
#include "resources/audio_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall {
namespace {

using namespace RecordKey;

class RoundFlow : public Journey {
 protected:
  static GameDataMgr& Round() { return GameDataMgr::Instance(); }
  static GameLogic& Logic() { return GameLogic::Instance(); }
  static RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
  // In seconds, whereas the notes of a chart are timed in milliseconds.
  static double SongTime() { return AudioMgr::Instance().GetMusicPlayedTime(); }

  // Looks only at the front row of the queue. The answer is null when the queue is empty and also
  // while a front row whose tiles were all touched has not left it yet, so a caller has to wait
  // for a tile before using it.
  static PathItem* NextTile() {
    if (Round().ItemQueue.empty()) return nullptr;
    for (const Ref<PathItem>& tile : Round().ItemQueue.front()) {
      if (tile->Untouched()) return tile.Get();
    }
    return nullptr;
  }

  // Presses the next tile as it passes `above` units over the touch line, and lifts the finger after
  // `seconds`.
  void Hit(float above = 0, double seconds = 0) {
    const float y = Round().touchLinePos + above;
    // The tile must be more than 20 units below the height of the press, so that the finger does
    // not land on its very edge. The wait also covers the time in which NextTile has nothing to
    // offer.
    WaitUntil([&] { return NextTile() && NextTile()->Y() < y - 20; }, 10);
    // The node's x is a world position already, while y is in canvas units and needs the scaler.
    Shared<Input>().FingerDown(
        1, {NextTile()->GetNode().WorldPosition().x, y * UIRoot::GetMainCanvasXYScaler()});
    Step(seconds);
    Shared<Input>().FingerUp(1);
    // Runs the game once with the finger up, so that the release is over before another Hit puts
    // down the same finger 1.
    Game().Frame();
  }

  // How much later than it is due, by the song's clock, a tile will reach the line.
  static double Lateness(const PathItem& tile) {
    const float calibration = Records().GetRecordDataFloat(kMusicAdjustOffset) * tile.itemData->DefaultLength;
    // The distance left, divided by the speed, is the time left. At 1000 units a second, a tile
    // 500 units above the line at song time 1.0 arrives at 1.5; with no calibration and no music
    // offset, a note of 1500 ms is then exactly on time.
    const double arrival = SongTime() + (tile.Y() - Logic().lineBasePos + calibration) / Logic().MoveSpeed();
    return arrival - (tile.noteData.StartTime / 1000.0 - Records().musicOffset);
  }

  void ExpectTilesInTime() {
    // Without this an empty queue would pass, as the loop would check nothing.
    ASSERT_FALSE(Round().ItemQueue.empty());
    for (const TileRow& row : Round().ItemQueue) EXPECT_NEAR(Lateness(*row.front()), 0, 0.002);
  }
};

TEST_F(RoundFlow, ScoresASmallChartAsWorkedOutByHand) {
  StartSong(kFirstSong, {TapNote(1, 500), TapNote(2, 1500), HoldNote(3, 2000, 3300), HoldNote(4, 4000, 5000),
                         TapNote(1, 5500)});
  Hit();
  EXPECT_EQ(Round().Combo(), 1);
  // Pressed 400 units above the line, the tap is too early to be perfect: it still scores, but
  // sets the combo back to 0. The three perfect notes after it make the final 3.
  Hit(400);
  EXPECT_EQ(Round().Combo(), 0);
  // The holds last 1.3 and 1 seconds, but the finger lifts after 1.0 and 0.3. The points below
  // follow the time held, not the length of the note.
  Hit(0, 1.0);
  Hit(0, 0.3);
  Hit();
  // A perfect tap, a great one, a perfect hold of a second, a perfect short one, a perfect tap.
  EXPECT_EQ(Round().Score(), 2 + 1 + 2 * 7 + 2 * 3 + 2);
  EXPECT_EQ(Round().Combo(), 3);
}

TEST_F(RoundFlow, AFirstClearRainsGoldAndIsStillThereAfterARestart) {
  StartSong(kFirstSong, {TapNote(2, 300)});
  // Worked out before the hit, because the song's reward is already paid when the gold begins to
  // fall.
  const int coins = Records().Game_Coin() + Round().playSongData->Reward;
  Hit();
  WaitForStage(GameStage::GoldDown);
  EXPECT_EQ(Records().Game_Coin(), coins);

  WaitUntil([&] {
    for (Node* node : drive::FindAllShown("GameItemGold")) {
      const auto* gold = node->GetComponent<GoldPathItem>();
      // Passes over tiles that are collected or still too high. One tap ends the search, and the
      // next poll looks for the shown tiles afresh.
      if (!gold || gold->Collected() || node->AnchoredPosition().y > 1200) continue;
      Game().Tap(*node);
      break;
    }
    return Stage() == GameStage::GameResult;
  });
  EXPECT_EQ(Round().GoldNum(), ConfigInt(ConfigEntry::kGoldRainTiles));
  EXPECT_FALSE(Shown("PlayingWnd"));
  WaitFor("ResultWnd");

  Quit();
  // Or an ad would open the second launch.
  settings.ads = AdsSetting::Empty;
  StartSong(kFirstSong, {TapNote(2, 300)});
  EXPECT_EQ(Records().Game_Star(), 3);
  EXPECT_EQ(Records().GetRecordDataInt(kSongBestScore, kFirstSong), 2);
  // A song cleared before has no gold rain: the round goes through GameEnding to the result.
  Hit();
  WaitForStage(GameStage::GameEnding);
  Step(1.1);
  EXPECT_EQ(Stage(), GameStage::GameResult);
}

// A coin reaches the counter a moment after its tap. Those tapped just before the last tile leaves the screen
// are still on their way when the rain ends, and count all the same.
TEST_F(RoundFlow, ACoinTappedAsTheRainEndsCounts) {
  StartSong(kFirstSong, {TapNote(2, 300)});
  Hit();
  WaitForStage(GameStage::GoldDown);
  WaitUntil([&] {
    // Each coin as late as can be: when no more than a finger's breadth of it is left on the screen.
    int fingers = 0;
    for (Node* node : drive::FindAllShown("GameItemGold")) {
      const auto* gold = node->GetComponent<GoldPathItem>();
      if (!gold || gold->Collected() || node->AnchoredPosition().y + node->Size().y > 60) continue;
      // Several coins may be this low in one frame, so each gets a finger of its own, 10 units
      // under its upper edge.
      Shared<Input>().FingerDown(++fingers, node->ToWorld({0, node->Size().y - 10}));
    }
    Game().Frame();
    for (int finger = 1; finger <= fingers; ++finger) Shared<Input>().FingerUp(finger);
    return Stage() == GameStage::GameResult;
  });
  // Every coin was tapped, the last ones in the very frame that the rain ended.
  EXPECT_EQ(Round().GoldNum(), ConfigInt(ConfigEntry::kGoldRainTiles));
}

TEST_F(RoundFlow, AChartWithBadRowsPlaysToItsEnd) {
  // The faults are spread over the chart: lanes beyond the four of the field, an unknown kind of
  // note, three notes at one time, a hold that ends before it starts, and a background out of
  // range.
  NoteData astray = HoldNote(2, 1500, 2100);
  astray.TurningTrack = {9, 3};
  astray.TurningTime = {1700};
  astray.Background = 40;
  StartAtHome();
  GlobalDataManager::Instance().SetConfingValue(ConfigEntry::kGoldRainTiles, 80);
  StartSong(kFirstSong, {TapNote(1, 300), Note(9999, 2, 300, 300), TapNote(3, 300), HoldNote(4, 900, 100),
                         astray, TapNote(7, 2500)});
  for (int tile = 0; tile < 4; ++tile) Hit();
  EXPECT_EQ(Round().Combo(), 4);
  WaitForStage(GameStage::GoldDown);
  WaitUntil([] { return Round().StartGoldItem; });
}

TEST_F(RoundFlow, EndlessComesRoundAgainFasterAndInItsCuesStyle) {
  NoteData cue = TapNote(2, 300);
  // Cues count from 1, so 2 picks BgId[1].
  cue.Background = 2;
  Save().SetInt(RecordStore::GetKey(kSongListMode, kFirstSong), static_cast<int>(GameMode::endless));
  StartSong(kFirstSong, {cue});
  const float firstPass = Logic().MoveSpeed();
  Hit();
  WaitForStage(GameStage::GameEnding);
  EXPECT_EQ(Round().GetChangeData()->Id, Round().skinData->BgId[1]);

  WaitForStage(GameStage::GamePlaying);
  EXPECT_EQ(Logic().EndlessNowLevel(), 1);
  // A first pass at 1500 units a second would be followed by one at 2000.
  EXPECT_FLOAT_EQ(Logic().MoveSpeed(), firstPass * 2 / 1.5f);
  Hit();
  EXPECT_TRUE(AudioMgr::Instance().IsPlaying());
  WaitForStage(GameStage::GameEnding);
  EXPECT_EQ(Records().Game_Crown(), 1);
  // Two perfect taps of 2 points, one in each pass: the score carries over.
  EXPECT_EQ(Round().Score(), 4);
}

TEST_F(RoundFlow, TilesStayWithTheMusicThroughAStallAPauseAndARevive) {
  StartSong(kFirstSong, {TapNote(1, 1600), TapNote(2, 2300), TapNote(3, 2800)});
  WaitUntil([] { return SongTime() > 0.1; });
  // The stall: a single frame that lasts half a second.
  Game().Frame(0.5);
  ExpectTilesInTime();

  Engine::Current().SetFocused(false);
  EXPECT_EQ(Stage(), GameStage::GamePause);
  Step(1);
  Engine::Current().SetFocused(true);
  Tap("Menu/PlayBtn");
  WaitForStage(GameStage::GamePlaying);
  Step(0.1);
  ExpectTilesInTime();

  // No tile has been pressed so far, so the first one is missed and the round stops to offer a
  // revive. The tap on the next tile then sets it going again.
  TapText("Free");
  Game().TapAt(NextTile()->GetNode().ToWorld({0, 100}));
  ASSERT_EQ(Stage(), GameStage::GamePlaying);
  ExpectTilesInTime();
}

TEST_F(RoundFlow, TheFieldFollowsAWindowThatIsResizedInMidRound) {
  const auto resize = [&](Vec2 size) {
    Engine::Current().SetScreenSize(size);
    Step(0.05);
    EXPECT_NEAR(Round().touchLinePos, ConfigValue(ConfigEntry::kTouchLineHeight) * UIRoot::GetMainCanvasV2Y(),
                0.1);
  };
  LoadSong(kFirstSong, {HoldNote(1, 500, 2000), TapNote(3, 2000), HoldNote(2, 2400, 3800)});
  resize({540, 1200});
  EXPECT_NEAR(Game().UntilShown("GameStart").AnchoredPosition().y, Round().touchLinePos, 0.1);

  TapStartTile();
  Game().Play(Logic().blankTime + 1);
  resize({768, 1024});
  ExpectTilesInTime();
  // The last hold runs from 2400 to 3800 ms, so its tile is as long as the field moves in 1.4
  // seconds at the speed after the resize.
  EXPECT_NEAR(Round().ItemQueue.back().front()->Height(), 1.4 * Logic().MoveSpeed(), 0.1);
  Game().Play(4);
  WaitForStage(GameStage::GoldDown);
  EXPECT_THAT(Journaled("show_miss"), testing::IsEmpty());
}

// The hit areas must forgive a beginner, on a weak device too.
TEST_F(RoundFlow, ANewcomerWhoIsEarlyAndLateByTurnsClearsTheFirstSong) {
  constexpr double kSlowFrame = 1.0 / 30, kError = 0.12;
  settings.screen = {540, 1200};
  StartSong();
  const std::vector<NoteData>& chart = Round().songNoteData;
  const auto waitUntil = [&](double time) {
    while (Stage() == GameStage::GamePlaying && Logic().FieldTime() < time) Game().Frame(kSlowFrame);
  };
  for (std::size_t i = 0; i < chart.size(); ++i) {
    // waitUntil may overshoot by up to a frame, so the early press aims one frame earlier still.
    // For a note at 2.0 s, an even index waits for about 1.85 and an odd one for 2.12.
    waitUntil(chart[i].StartTime / 1000.0 + (i % 2 ? kError : -kError - kSlowFrame));
    const Vec2 point(270 * (chart[i].Line - 0.5f), Round().touchLinePos);
    Shared<Input>().FingerDown(1, point * UIRoot::GetMainCanvasXYScaler());
    Game().Frame(kSlowFrame);
    // A hold is let go 0.3 seconds before its end. Where that moment has already passed, the wait
    // returns at once and the finger lifts.
    waitUntil(chart[i].EndTime / 1000.0 - 0.3);
    Shared<Input>().FingerUp(1);
  }
  EXPECT_THAT(Journaled("show_miss"), testing::IsEmpty());
  EXPECT_EQ(Round().perfectCount, std::ssize(chart));
}

TEST_F(RoundFlow, TheSpeedUpPropPaysForWhatItSkipsAndOnlyInTheFirstPass) {
  Save().SetInt(RecordStore::GetKey(kSongListMode, kFirstSong), static_cast<int>(GameMode::endless));
  LoadSong(kFirstSong, {TapNote(1, 1000), HoldNote(2, 2000, 3000), TapNote(3, 29'000)});
  for (const PropData* prop : PropsMgr::SortedProps()) {
    if (PropType{prop->Type} == PropType::SpeedUp) PropsMgr::Instance().SetUsingProp(prop);
  }
  TapStartTile();
  Step(2.1);
  EXPECT_TRUE(Round().ItemQueue.empty());
  Step(0.2);
  EXPECT_NEAR(SongTime(), AudioMgr::Instance().GetMusicLength() * 0.32, 0.2);
  // The skipped tap pays 2 and the skipped hold of one second 14, as if both had been played
  // perfectly; each adds one to the combo.
  EXPECT_EQ(Round().Score(), 2 + 14);
  EXPECT_EQ(Round().Combo(), 2);
  EXPECT_EQ(Round().GameStar(), 1);

  Hit();
  WaitForStage(GameStage::GameEnding);
  // In the second pass the prop must not act again: the first note is there to be hit, and the
  // music plays at full volume.
  Hit();
  EXPECT_TRUE(AudioMgr::Instance().IsPlaying());
  EXPECT_EQ(AudioMgr::Instance().mainAudioPlayer.Volume(), 1);
}

// The music lands at 32 % of the song, and the tiles go on from the last note of the first third and a
// second. A note at 32 % is too late to fall and is paid for; the note at which the tiles go on falls, and
// pays only when it is played. Those that it pays for count as perfect, so that the result adds up to the
// song's notes.
TEST_F(RoundFlow, TheSpeedUpPaysEachNoteOnce) {
  // Loaded only to learn the length of the music, from which the chart is then laid out.
  LoadSong();
  const int length = static_cast<int>(AudioMgr::Instance().GetMusicLength() * 1000);
  Tap("PrepareRoot/BtnBack");
  WaitFor("MainWnd");
  // For a song of 100 seconds the notes stand at 10, 32, 33.95 and 60 seconds. The first two are
  // paid for, the last two fall.
  const int resumes = length * 33 / 100 + 950;
  LoadSong(kFirstSong, {TapNote(1, length / 10), TapNote(2, length * 32 / 100), TapNote(3, resumes),
                        TapNote(4, length * 60 / 100)});
  for (const PropData* prop : PropsMgr::SortedProps()) {
    if (PropType{prop->Type} == PropType::SpeedUp) PropsMgr::Instance().SetUsingProp(prop);
  }
  TapStartTile();
  WaitUntil([] { return Logic().isSpeedUpEnd; });
  EXPECT_EQ(Round().Score(), 2 + 2);
  EXPECT_EQ(Round().Combo(), 2);
  Game().Frame();
  ASSERT_EQ(Round().ItemQueue.size(), 1u);
  EXPECT_EQ(Round().ItemQueue.front().front()->noteData.StartTime, resumes);

  Game().Play(drive::Driver::kPatience);
  WaitForStage(GameStage::GameResult);
  const auto hits = Game().Player().Hits();
  ASSERT_EQ(hits.size(), 2u);
  // The bot records only what it played, so the two paid notes are added by hand.
  EXPECT_EQ(Round().perfectCount, 2 + std::ranges::count_if(hits, &drive::Bot::Hit::perfect));
  EXPECT_EQ(std::stoi(TextOf("PerfectCount")) + std::stoi(TextOf("GreatCount")), 4);
  EXPECT_EQ(Round().Score(), 2 + 2 + HitPoints(ItemType::click, 0, hits[0].perfect) +
                                 HitPoints(ItemType::click, 0, hits[1].perfect));
}

TEST_F(RoundFlow, ASpeedUpRoundOfAWholeSongAddsUpToItsNotes) {
  LoadSong();
  for (const PropData* prop : PropsMgr::SortedProps()) {
    if (PropType{prop->Type} == PropType::SpeedUp) PropsMgr::Instance().SetUsingProp(prop);
  }
  TapStartTile();
  Game().Play(240);
  WaitFor("ResultWnd");
  const auto notes = std::ssize(Round().songNoteData);
  EXPECT_EQ(Round().perfectCount + Round().greatCount, notes);
  EXPECT_EQ(std::stoi(TextOf("PerfectCount")) + std::stoi(TextOf("GreatCount")), notes);
  // Fewer hits than notes proves that the prop did pay for some, and that the sums above are not
  // those of an ordinary round.
  EXPECT_GT(notes, std::ssize(Game().Player().Hits()));
}

TEST_F(RoundFlow, TheLineFollowsAnEarlyFingerAsFarAsItMay) {
  Save().SetInt(kLineMoveSwitch, 1);
  StartSong(kFirstSong, {TapNote(1, 500), TapNote(2, 2000)});
  // So far above the line that the line would pass its upper limit if it followed the finger all
  // the way; it has to stop there.
  Hit(600);
  EXPECT_FLOAT_EQ(Round().touchLinePos,
                  ConfigValue(ConfigEntry::kMovingLineTop) * UIRoot::GetMainCanvasV2Y());
}

TEST_F(RoundFlow, TheWinningKeyWorksOnlyInARound) {
  StartAtHome();
  Shared<Input>().PressKey("B");
  // Time enough for a win to show, had the key worked at home.
  Step(1.5);
  EXPECT_EQ(Round().GameStar(), 0);

  StartSong();
  Shared<Input>().PressKey("B");
  WaitForStage(GameStage::GameEnding);
  EXPECT_EQ(Records().Game_Star(), 3);
}

}  // namespace
}  // namespace lanefall
