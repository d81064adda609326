/*
 * Follows the loading window through its two uses, the notice at start-up and the load of a song,
 * by reading the texts it shows while time is stepped on. The window is a single instance, so what
 * one opening leaves behind can affect the next.
 */
#include "screens/home/loading/loading_wnd.h"

#include "core/records/record_keys.h"
#include "engine/storage/preferences.h"
#include "support/ui_test.h"

namespace lanefall {
namespace {

class LoadingWndTest : public UiTest {
 protected:
  static LoadingWnd& Open() {
    GlobalFunc::OpenWnd<LoadingWnd>();
    return LoadingWnd::Instance();
  }
  static std::string Shown(std::string_view path) {
    return TextOf(*LoadingWnd::Instance().WndObject(), path);
  }
};

TEST_F(LoadingWndTest, TheStartUpShowsTheNoticeAloneAndGoesAtOnce) {
  Shared<Preferences>().SetString(RecordKey::kUsedLanguage, "Dutch");
  LoadingWnd& window = Open();
  Step(7);
  EXPECT_EQ(Shown("Tip2"), "This is a music game.\nPlease wear the headphones.");
  EXPECT_EQ(Shown("Process"), "95%");
  EXPECT_FALSE(window.WndObject()->Get("BGLoading").ActiveSelf());
  window.HideWithAlpha();
  EXPECT_FALSE(window.Visible());
}

TEST_F(LoadingWndTest, ASongsLoadNeverGoesBackChangesItsTipAndFadesOut) {
  // The first opening is the start-up notice. It is used up here so that the second one behaves as
  // a song's load.
  Open().Hide();
  LoadingWnd& window = Open();
  window.ShowProcess(0.5f);
  // A lower value than the one shown is ignored, so the display stays at 50%.
  window.ShowProcess(0.3f);
  EXPECT_EQ(Shown("Process"), "50%");
  window.ShowProcess(1);
  for (int turn = 0; turn < 8; ++turn) {
    const std::string tip = Shown("Tip2");
    Step(6.3);
    EXPECT_NE(Shown("Tip2"), tip);
  }
  EXPECT_EQ(Shown("Process"), "100%");

  window.HideWithAlpha();
  // The fade is still running after 0.4 and over by 0.6.
  Step(0.4);
  EXPECT_TRUE(window.Visible());
  Step(0.2);
  EXPECT_FALSE(window.Visible());
  Open();
  // Never going back holds within one load only; a new opening begins at 0 again.
  EXPECT_EQ(Shown("Process"), "0%");
}

}  // namespace
}  // namespace lanefall
