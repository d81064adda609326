/*
 * Plays the star effect of the result screen on a small layout and checks, as time is stepped on,
 * which nodes are active and how opaque they are. The number of stars goes through GameDataMgr, so
 * it has to be set before ShowEffect is called.
 */
#include "screens/round/result/star_effect_handler.h"

#include "core/round/game_data_mgr.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/toolkit_test.h"

namespace lanefall {
namespace {

using StarEffect = ToolkitTest;

TEST_F(StarEffect, BurstsOneStarAfterAnotherAndRestsAfterThree) {
  Show(R"(<StarEffectHandler name="Show" hLayoutGroup="Row" objList="B1 B2 B3" obj2List="P1 P2 P3">
            <HorizontalLayout name="Row">
              <CanvasGroup name="P1"/><CanvasGroup name="P2"/><CanvasGroup name="P3"/>
            </HorizontalLayout>
            <Node name="B1"/><Node name="B2"/><Node name="B3"/>
          </StarEffectHandler>)");
  const auto show = [&](int stars) {
    GameDataMgr::Instance().SetGameStar(stars);
    Get<StarEffectHandler>("Show").ShowEffect();
  };
  const auto shown = [&](const char* name) { return root->Get(name).ActiveSelf(); };

  show(2);
  // Both earned places show at once, while the second burst waits for its turn.
  EXPECT_TRUE(shown("B1") && shown("P2") && !shown("B2") && !shown("P3"));
  Step(30);
  EXPECT_TRUE(shown("B2"));
  Step(60);
  EXPECT_FALSE(shown("B1"));
  EXPECT_EQ(Get<CanvasGroup>("P1").Alpha(), 0);

  show(3);
  // The first run faded this one to 0, so a new run has to restore it.
  EXPECT_EQ(Get<CanvasGroup>("P1").Alpha(), 1);
  Step(120);
  // Once a run with three stars is through, asking for it again starts no burst.
  show(3);
  EXPECT_FALSE(shown("B1"));
}

}  // namespace
}  // namespace lanefall
