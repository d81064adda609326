/*
 * Drives the debug window through its rows as a tester would, and checks both the help text a row
 * answers with and the state it changes. The helpers build on each other: Open launches the game
 * and brings up the window, Row scrolls a row into reach, and Press types a number if there is
 * one, taps Run and returns the help. The tests cover the ways in, switches, number limits, grants
 * and clearing, festivals, song tables and log views. Several go on to a round or a second launch,
 * to see what a change does outside the window.
 */
#include "core/game_log.h"
#include "core/language/language_manager.h"
#include "core/tables/skin_data.h"
#include "economy/songs/song_access.h"
#include "engine/engine.h"
#include "engine/toolkit/dropdown.h"
#include "engine/toolkit/input.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/scroll_view.h"
#include "journeys/result_journey.h"
#include "play/round/auto_move.h"
#include "screens/home/debug/debug_wnd.h"
#include "services/ads/ads_manager.h"

namespace lanefall {
namespace {

using namespace RecordKey;
using testing::HasSubstr;
using testing::StartsWith;

class DebugPanel : public ResultJourney {
 protected:
  // Looks below the window's own root, so a node of the same name on the home screen is not taken.
  // The window must be open, as the result of Find is dereferenced unchecked.
  static Node& Part(std::string_view path) { return DebugWnd::Find()->WndObject()->Get(path); }

  void Open() {
    StartAtHome();
    // The key opens the window at once, without the ten quick taps that have tests of their own.
    Shared<Input>().PressKey("D");
    WaitFor("DebugWnd");
  }

  // Scrolls a row to the middle of the list, clear of the overlays.
  Node& Row(std::string_view name) {
    Node& row = Part("Content").Get(name);
    ScrollView& list = Part("Scroll View").Require<ScrollView>();
    // Rows lie at negative y, so the offset is the row's depth less 900. A row at -1500 scrolls
    // the list to 600; one at -300 would give -600 and is held at 0. The frame that follows lets
    // the layout take up the new position before anything is tapped.
    list.SetPosition(std::clamp<double>(-row.LocalPosition().y - 900, 0, list.MaxPosition()));
    Game().Frame();
    return row;
  }

  // Answers the help that the row gives.
  std::string Press(std::string_view name, std::string_view number = {}) {
    Node& row = Row(name);
    // Clears the help left by an earlier press, so an empty answer means that this press said
    // nothing.
    DebugWnd::Find()->RefreshText("");
    if (!number.empty()) {
      // Empties the field of the last number, then taps it for focus and sends the new one through
      // the input, as from a keyboard. Without a number the field is left as it is.
      row.Get<InputField>("InputField").SetText("");
      Game().Tap(row.Get("InputField"));
      Shared<Input>().TypeText(std::string(number));
      Game().Frame();
    }
    Game().TapAt(row.Get("Run").WorldRect().Center());
    return TextOf("HelpGroup");
  }
};

TEST_F(DebugPanel, OpensAfterTenQuickTaps) {
  StartAtHome();
  for (int i = 0; i < 9; ++i) Tap("DebugClick");
  EXPECT_FALSE(DebugWnd::Exist());
  Tap("DebugClick");
  EXPECT_THAT(TextOf("ShowChannel"), HasSubstr("default/0.3 tool2/0.7 "));
  Tap("DebugWnd/CloseBtn");
  EXPECT_FALSE(DebugWnd::Exist());
}

TEST_F(DebugPanel, OpensAfterTenQuickTapsOnTheCoinsOrTheStars) {
  StartAtHome();
  for (const char* counter : {"Filter/UIResourceBar/Res1", "Filter/UIResourceBar/Res2"}) {
    for (int i = 0; i < 9; ++i) Tap(counter);
    // The pause breaks the run of nine, so the next tap counts as the first of a new run and not
    // as the tenth. The nine taps after it make ten, and the window opens.
    Step(1.5);
    Tap(counter);
    EXPECT_FALSE(DebugWnd::Exist()) << "a slow tap starts the count again";
    for (int i = 0; i < 9; ++i) Tap(counter);
    ASSERT_TRUE(DebugWnd::Exist()) << counter;
    Tap("DebugWnd/CloseBtn");
  }
}

TEST_F(DebugPanel, SwitchRowsGoOnAndOffAgain) {
  // Makes a check that the record under a key is 1. The inner lambda copies the key, since it is
  // called long after this one has returned.
  const auto stored = [](const char* key) { return [key] { return Records().GetRecordDataInt(key) == 1; }; };
  // Filled in after Open. The checks in the table capture this pointer by reference, so they see
  // the later value, and none of them may run before it is set.
  const AutoMove* autoPlay = nullptr;
  // The two auto-play rows give the same help and differ in outCancelAuto, so their checks read
  // both flags. Rows with empty help are judged by their state alone.
  const struct {
    const char *row, *onHelp, *offHelp;
    std::function<bool()> isOn;
  } rows[] = {
      {"AutoMove", "自动跑开了", "自动跑关了",
       [&] { return autoPlay->useAutoMove && !autoPlay->outCancelAuto; }},
      {"AutoMoveWithClose", "自动跑开了", "自动跑关了",
       [&] { return autoPlay->useAutoMove && autoPlay->outCancelAuto; }},
      {"ShowFrameRate", "显示FPS", "不显示FPS", [&] { return Shown("FPS"); }},
      {"ChangeLanguage", "", "", [&] { return Shown("LanguageCycleBtn") && Shown("DebugPanel"); }},
      {"GreenBack", "", "", [] { return Records().showGreen; }},
      {"GreenItem", "", "", [] { return Records().showGreenItem; }},
      {"LineMove", "移动判定线", "不移动判定线", stored(kDebugLine)},
      {"ShowClickTime", "开启log", "关闭log",
       [&] { return stored(kShowSongClickTime)() && Shown("DebugText"); }},
      {"ShowItemMusicLine", "开启line", "关闭line", stored(kShowPathItemDebugLine)},
      {"ShowNoIpMainWnd", "强制开启主界面：1", "强制开启主界面：0", stored(kShowNoIpMainWnd)},
      {"noafChannel", "af渠道判断状态：false", "af渠道判断状态：true",
       [] { return Records().GetRecordDataStr(kAfChannelSwitch) == "false"; }},
  };
  Open();
  autoPlay = &AutoMove::Instance();
  for (const auto& [row, onHelp, offHelp, isOn] : rows) {
    SCOPED_TRACE(row);
    // Two presses bring a row back to where it was, so the next row starts from an unchanged game.
    EXPECT_EQ(Press(row), onHelp);
    EXPECT_TRUE(isOn());
    EXPECT_EQ(Press(row), offHelp);
    EXPECT_FALSE(isOn());
  }
  // This row steps through four states instead of two. The last two leave the same flags, and the
  // help alone tells them apart.
  for (const auto& [help, isInIp, isArabic] : {std::tuple{"打开IP表", true, true},
                                               {"打开中东屏蔽", false, true},
                                               {"关闭IP表", false, false},
                                               {"移除后门对IP表的影响", false, false}}) {
    EXPECT_EQ(Press("Show_IpSongData"), help);
    EXPECT_EQ(Records().IsInIp(), isInIp);
    EXPECT_EQ(Records().IsInArabicRegion(), isArabic);
  }
  // The help line goes away by itself after about three seconds.
  Step(3.1);
  EXPECT_FALSE(Shown("HelpGroup/Help"));
}

TEST_F(DebugPanel, ARoundShowsItsPressLinesAndLogsItsTaps) {
  Open();
  for (const char* row : {"ShowItemMusicLine", "ShowClickTime"}) Press(row);
  Tap("DebugWnd/CloseBtn");
  // The tap at 500 ms is the one logged, as 0.5 seconds. The tile at 20 seconds keeps the round
  // from ending within the three that are played.
  StartSong(kFirstSong, {TapNote(4, 500), TapNote(3, 20'000)});
  WaitFor("DebugLine");
  Game().Play(3);
  EXPECT_THAT(TextOf("DebugText"), HasSubstr("配置时间:0.5"));
}

// The totals run on from line to line. 250 less 50 is 200; "12x" and a number too large for an int
// are refused whole and leave it there. Adding 2147483647 to 200 would overflow an int, but the
// total stops at 999,999,999, and the lowest int takes it to 0, not below.
TEST_F(DebugPanel, NumbersOutOfRangeChangeNothingThatTheyShouldNot) {
  Open();
  for (const auto& [number, total] : {std::pair{"250", 250},
                                      {"-50", 200},
                                      {"12x", 200},
                                      {"99999999999", 200},
                                      {"2147483647", 999'999'999},
                                      {"2147483647", 999'999'999},
                                      {"-2147483648", 0}}) {
    Press("AddCoinx", number);
    Press("AddStar", number);
    EXPECT_EQ(Records().Game_Coin(), total) << number;
    EXPECT_EQ(Records().Game_Star(), total) << number;
  }

  // Ten is accepted and nine is not. A refused number gives no help and leaves the last accepted
  // rate in force.
  EXPECT_EQ(Press("SetFrameRate", "10"), "帧率：10");
  for (const char* number : {"9", "0", "-60"}) EXPECT_EQ(Press("SetFrameRate", number), "");
  EXPECT_EQ(Engine::Current().targetFrameRate, 10);

  // Channels are chosen by index and 4 is the last, so 5 is just past the end.
  EXPECT_EQ(Press("ChangeChannel", "4"), "切换渠道:reviveCD");
  for (const char* number : {"5", "-1", "2147483647"}) EXPECT_EQ(Press("ChangeChannel", number), "");
  EXPECT_THAT(TextOf("ShowChannel"), StartsWith("当前渠道：reviveCD "));

  // The first number is accepted, and the negative, huge and not-a-number ones after it must leave
  // 0.5 standing. Halves are exact in binary, so plain equality holds for both float and double.
  for (const char* number : {"0.5", "-9", "1e30", "nan"}) {
    for (const char* row : {"AddTotalRevenue", "AddOnceRevenue", "ModiMusicBase"}) Press(row, number);
    EXPECT_EQ(Records().addAdRevenue, 0.5) << number;
    EXPECT_EQ(Records().addOnceRevenue, 0.5) << number;
    EXPECT_EQ(Records().debugMusicOffset, 0.5f) << number;
  }
  Press("PasueGameTime", "2.5");
  EXPECT_EQ(Records().GetRecordDataFloat(kPauseGameTime), 2.5f);
}

TEST_F(DebugPanel, GrantsEverythingAndClearsItAll) {
  Open();
  // Gives RemoveAdiTimes a count to remove; without it the zero checked below would prove nothing.
  Records().SetRecordDataForDayInt(kADIDailyCount, 3);
  for (const char* row : {"AllUnlockThreeStar", "UnlockAllSkin", "AddCoin1000", "AdMax", "RemoveAdiTimes"})
    Press(row);
  for (const SongData& song : SongDataManager::Instance().GetAllItem()) {
    EXPECT_FALSE(IsLocked(song.SongId));
    EXPECT_EQ(Records().GetRecordDataInt(kSongStarList, song.SongId), 3);
  }
  for (const SkinData& skin : SkinDataManager::Instance().GetAllItem()) {
    EXPECT_EQ(Records().GetRecordDataInt(kUnlockRoleSkinList, skin.SkinId), 1);
    EXPECT_EQ(Records().GetRecordDataInt(kUnlockEffectSkinList, skin.ClickEffectId), 1);
  }
  EXPECT_EQ(AdsManager::Instance().adiCount, 5);
  EXPECT_EQ(Records().GetRecordDataForDayInt(kADIDailyCount), 0);

  Press("ClearData");
  // The store must be empty, and the running game must read from it too: coins at zero, song 1005
  // locked again and, once the window is closed, 0 on the home counter.
  EXPECT_THAT(Shared<Preferences>().All(), testing::IsEmpty());
  EXPECT_EQ(Records().Game_Coin(), 0);
  EXPECT_TRUE(IsLocked(1005));
  Tap("DebugWnd/CloseBtn");
  Step(1);
  EXPECT_EQ(TextOf("Filter/UIResourceBar/Res1"), "0");
}

// The game goes on from the empty save, and what it earns after the clear is kept; the next launch begins as
// a first one.
TEST_F(DebugPanel, AfterClearingDataTheGameShowsAndKeepsWhatIsStored) {
  // Coins and a favourite from before the clear. If either survived, the balance would be 500 too
  // high or song 1002 still marked.
  Save().SetInt(kCoin, 500);
  StartAsRegular();
  Tap("Song1002/Card/NoColletBtn");
  Shared<Input>().PressKey("D");
  WaitFor("DebugWnd");
  Press("ClearData");
  Tap("DebugWnd/CloseBtn");
  EXPECT_FALSE(IsFavourite(1002));
  Tap("Song1003/Card/NoColletBtn");
  EXPECT_TRUE(IsFavourite(1003));
  LoadSong(kFirstSong, ShortChart());
  Win();
  // Measured from zero, as the clear took the 500 coins. The home counter and the save must later
  // show this same amount.
  const int earned = ShownCoins(0);
  EXPECT_GT(earned, 0);
  // The gift's record went with the rest.
  Tap("GiveTrySong/Med/Head/CloseBtn");
  Tap("BottomA/BackButton");
  WaitFor("MainWnd");
  Step(1);
  EXPECT_EQ(TextOf("Filter/UIResourceBar/Res1"), std::to_string(earned));
  Quit();

  // The save is read before the next launch, which writes the user type itself: absent here, 1
  // once the main window is up.
  EXPECT_EQ(Save().GetInt(kCoin), earned);
  EXPECT_FALSE(Save().HasKey(kUserType));
  WaitFor("MainWnd");
  EXPECT_EQ(Records().GetRecordDataInt(kUserType), 1);
  EXPECT_FALSE(IsFavourite(1002));
  EXPECT_TRUE(IsFavourite(1003));
  EXPECT_EQ(Records().Game_Coin(), earned);
}

// The choice is saved and read at launch, so the test quits and opens the window again before it
// looks at the festival. The dropdown must then stand on the same entry, index 2.
TEST_F(DebugPanel, TheChosenFestivalHoldsFromTheNextLaunch) {
  Open();
  Game().Tap(Row("ChooseFestivals").Get("Dropdown"));
  TapText("圣诞节日UI");
  EXPECT_EQ(TextOf("HelpGroup"), "切圣诞");
  Quit();
  Open();
  EXPECT_EQ(Launch::Instance().festivalsType, FestivalsType::Christmas);
  EXPECT_EQ(Row("ChooseFestivals").Get<Dropdown>("Dropdown").Value(), 2);
}

TEST_F(DebugPanel, EverySongTableLoads) {
  Open();
  Press("ReloadConfig");
  Step(0.5);
  for (const char* table : SongDataManager::tableList) {
    // Kept for comparison and never read through, as loading another table may free what it points
    // to. A different address shows that the rows were replaced, not just the table's name.
    const SongData* before = SongDataManager::Instance().GetAllItem().data();
    Tap(table);
    EXPECT_EQ(SongDataManager::TableName(), fmt::format("Tables/{}", table));
    EXPECT_GT(SongDataManager::Instance().GetAllCount(), 0) << table;
    EXPECT_NE(SongDataManager::Instance().GetAllItem().data(), before);
  }
}

TEST_F(DebugPanel, OpensTheAdTestViewAndAConsoleThatFollowsTheLog) {
  Open();
  // Both rows open the same view, so it is closed in between for the second press to prove itself.
  for (const char* row : {"AdDebug", "ShowLog"}) {
    Press(row);
    EXPECT_THAT(TextOf("AdTestView/Panel/Units"), HasSubstr("BANNER"));
    Tap("AdTestView/Panel/CloseBtn");
  }
  Press("ShowLogLibrary");
  Tap("DebugWnd/CloseBtn");
  for (const int last : {40, 80}) {
    for (int line = last - 39; line <= last; ++line) GameLog::Debug("line {}", line);
    Step(0.6);
    EXPECT_TRUE(TextShown(fmt::format("[DEBUG]--line {}", last)));
  }
  Tap("LogConsole/CloseBtn");
  EXPECT_FALSE(Shown("LogConsole"));
}

}  // namespace
}  // namespace lanefall
