/*
 * The tests change the screen, the notch or the layers' scaling and check how the UI root lays out
 * its canvases, then cover the toast and the language button that it owns. Most need a frame after
 * a change before the layout can be read.
 */
#include "core/language/language_manager.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "support/ui_test.h"
#include "ui/root/safe_area.h"

namespace lanefall {
namespace {

using UIRootTest = UiTest;

// The bottom margin is given up while the top edge stays: 60 + 2280 = 2340. With a notch of 80,
// the top is 2400 - 80 = 2320 instead, even though the given area ends at 2060.
TEST(SafeArea, ReachesTheBottomAndEndsUnderANotch) {
  EXPECT_EQ(UsableArea({0, 60, 1080, 2280}, 2400, 0), (ScreenArea{0, 0, 1080, 2340}));
  EXPECT_EQ(UsableArea({10, 60, 1060, 2000}, 2400, 80), (ScreenArea{10, 0, 1060, 2320}));
}

TEST_F(UIRootTest, WindowsStayUnderTheNotch) {
  settings.device.notch = 60;
  // The notch is set before the restart, so that the new root starts with it.
  Restart();
  Engine::Current().SetScreenSize({1080, 2400});
  Frame();
  const UIRoot& root = UIRoot::Instance();
  EXPECT_NEAR(root.SafeLayer(ECanvasLayer::Popup).WorldRect().max.y, 2340, 0.01);
  EXPECT_FLOAT_EQ(root.NotchOffsetY(), 58.5f);
  EXPECT_EQ(UIRoot::GetMainCanvasV2Y(), 2400);
}

// Matched by height, the 1920 pixels give Popup a scale of 1. Main, set back to the width, is 1080
// units wide on 1440 pixels. A value that names no layer throws.
TEST_F(UIRootTest, EachLayerMatchesTheHeightByItself) {
  Engine::Current().SetScreenSize({1440, 1920});
  UIRoot& root = UIRoot::Instance();
  root.IpadMatchForWin(ECanvasLayer::Main, true);
  root.IpadMatchForWin(ECanvasLayer::Popup, true);
  Frame();
  EXPECT_EQ(root.CanvasOf(ECanvasLayer::Popup)->ScaleFactor(), 1);
  root.IpadMatchForWin(ECanvasLayer::Popup, false);
  root.IpadMatchForWin(ECanvasLayer::Main, false);
  Frame();
  EXPECT_EQ(UIRoot::GetMainCanvasV2X(), 1080);
  EXPECT_THROW(root.IpadMatchForWin(static_cast<ECanvasLayer>(9), true), std::invalid_argument);
}

TEST_F(UIRootTest, ASecondToastReplacesTheFirstAndGetsItsWholeTime) {
  UIRoot& root = UIRoot::Instance();
  const Node& toast = root.GetNode().Get("Toast");
  root.ShowToast("first", 1);
  Step(0.9);
  EXPECT_NEAR(toast.Get("Box").WorldPosition().y, Engine::Current().ScreenSize().y / 2, 1);
  root.ShowToast("12", 1, 300, ToastType::star, "needed");
  Step(0.5);
  EXPECT_GT(toast.Require<CanvasGroup>().Alpha(), 0.9f);
  EXPECT_FALSE(toast.Get("ToastText").ActiveSelf());
  EXPECT_EQ(TextOf(toast, "Stars/Count"), "12");
  Step(0.6);
  EXPECT_FALSE(toast.ActiveSelf());
}

TEST_F(UIRootTest, TheLanguageButtonWrapsAround) {
  LanguageManager::UseLanguage(kLanguageNames.back());
  UIRoot::Instance().languageBtn->SetActive(true);
  Tap(UIRoot::Instance().languageBtn->GetNode());
  EXPECT_EQ(LanguageManager::UsedLanguage(), kLanguageNames.front());
}

}  // namespace
}  // namespace lanefall
