/*
 * Builds small scenes from markup and checks that effects stretch to a tall screen and that an
 * animation can be held back until play starts.
 */
#include "play/scenery/effect_fit.h"

#include "engine/engine.h"
#include "engine/tween/animator.h"
#include "play/field/playing_com.h"
#include "play/round/game_logic.h"
#include "support/ui_test.h"

namespace lanefall {
namespace {

using EffectFit = UiTest;

TEST_F(EffectFit, EffectsGrowToCoverATallScreen) {
  // At 540 wide, a 16:9 screen is 960 high; 1200 is 1.25 times that, so a position of 400 becomes
  // 500 and the height scales by 1.25.
  Engine::Current().SetScreenSize({540, 1200});
  Step(0.05);
  Node& sky = Build("<Node size='100'><SceneEffectHandler mPos='0 400' changeSizeY='true'/></Node>");
  sky.Require<SceneEffectHandler>().Init();
  EXPECT_EQ(sky.AnchoredPosition(), Vec2(0, 500));
  EXPECT_EQ(sky.Scale(), Vec2(1, 1.25f));

  const Node& held = Build("<Node inset='10'><UIEffectScaleController unlockScale='true'/></Node>");
  EXPECT_EQ(held.Scale(), Vec2(1.25f));
  EXPECT_EQ(held.OffsetMax(), Vec2(0, 150));

  EXPECT_EQ(Build("<Node><GetItemSizeForEffect/></Node>").Size(), Vec2(270, 3 * PlayingCom::TapLength()));
}

TEST_F(EffectFit, AnAnimationCanWaitForTheSong) {
  const Node& effect = Build("<Node><Animator/><SceneEffectHandler playAniOnStart='true' ani='.'/></Node>");
  // The start meant here is that of the song, so the animator stays off until the stage is
  // GamePlaying.
  EXPECT_FALSE(effect.Require<Animator>().Enabled());
  GameLogic::Instance().OnStageChange(GameStage::GamePlaying);
  EXPECT_TRUE(effect.Require<Animator>().Enabled());
}

}  // namespace
}  // namespace lanefall
