/*
 * Measures the laid-out screen: whether texts fit their boxes in difficult languages, and whether
 * windows keep their arrangement when the screen changes size. The language is set before launch,
 * while a resize happens in the running game.
 */
#include "core/const.h"
#include "engine/toolkit/inspect.h"
#include "journeys/result_journey.h"

namespace lanefall {
namespace {

class Looks : public ResultJourney {
 protected:
  void ExpectTextsFit() {
    Step(0.4);
    for (const Node* node : drive::ShownNodes()) EXPECT_FALSE(TextOverflows(*node)) << node->Path();
  }
  // The order matters, as a button may be reached through the window that the one before it
  // opened.
  void Visit(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      Tap(button);
      ExpectTextsFit();
    }
  }
  void Resize(Vec2 pixels) {
    Engine::Current().SetScreenSize(pixels);
    Step(0.1);
  }
  Rect RectOf(std::string_view path) { return Game().UntilShown(path).WorldRect(); }
};

class LooksInLanguage : public Looks, public testing::WithParamInterface<const char*> {};

TEST_P(LooksInLanguage, EveryTextOfTheMainWindowsFits) {
  settings.device.language = GetParam();
  StartAsRegular();
  Records().SetChannel(Const::toolChannel);
  Records().SetGame_Star(9);
  ExpectTextsFit();
  // Makes sure that the language has taken effect, since English texts could fit and prove
  // nothing.
  ASSERT_FALSE(TextShown("Search"));
  Visit({"DailyBlindBox", "RuleBtn", "RuleCloseBtn", "CencelBtn", "BottomToggleGroup/Search",
         "BottomToggleGroup/Shop", "PropsTab", "BottomToggleGroup/Coins", "BottomToggleGroup/Pk",
         "PkPage/SettingBtn"});

  LoadSong(kFirstSong, ShortChart());
  ExpectTextsFit();
  TapStartTile();
  Visit({"BtnPause", "OptionsBtn", "SensitivityBtn", "Ok2Btn"});
  Tap("PauseRoot/Menu/PlayBtn");
  Win();
  ExpectTextsFit();
}

// Long words, long letters, right to left, and no blanks to break at.
INSTANTIATE_TEST_SUITE_P(Hard, LooksInLanguage, testing::Values("German", "Russian", "Arabic", "Thai"),
                         [](const auto& test) { return test.param; });

constexpr Vec2 kPhone{540, 960}, kTablet{768, 1024};

TEST_F(Looks, AResizedWindowIsLaidOutAgain) {
  StartAsRegular();
  Tap("Filter/SettingBtn");
  Tap("MusicAdjustBtn");
  Resize(kTablet);
  // Y grows upwards, so the button's lower edge must not reach below the top of the bottom bar.
  EXPECT_GE(RectOf("SaveBtn").min.y, RectOf("MainWnd/Bottom").max.y);
  Resize(kPhone);
  Tap("BackBtn");

  LoadSong(kFirstSong, ShortChart());
  Resize(kTablet);
  // A quarter of the tablet's height is 1024 / 4 = 256. The touch line must lie within 1 of it and
  // the start tile's middle within 30.
  EXPECT_NEAR(RectOf(Const::gameTouchLine).Center().y, kTablet.y / 4, 1);
  EXPECT_NEAR(RectOf(Const::gameStart).Center().y, kTablet.y / 4, 30);
  Resize(kPhone);
  Win();
  Resize(kTablet);
  EXPECT_GT(RectOf("Song1005/Card").Center().y, RectOf("BottomA").max.y);
}

}  // namespace
}  // namespace lanefall
