/*
 * The tests build effects from template text, step time forward and compare positions, alpha,
 * vertex colours or sorting orders with values worked out by hand. Each step ends well clear of
 * the moment at which something should change, so the checks do not hang on a single frame. The
 * gradient geometry needs no game and runs as a plain test.
 */
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/particles/particle_system.h"
#include "support/ui_test.h"
#include "ui/effects/close_effect_clock.h"
#include "ui/effects/gradients.h"
#include "ui/effects/tween_effect.h"
#include "ui/ports.h"

namespace lanefall {
namespace {

class EffectsTest : public UiTest {
 protected:
  // One move for each of the groups 0 to 2.
  TweenEffect& Grouped(std::string_view settings) {
    // The settings become attributes of the effect itself; its three moves end at x = 10, 20 and
    // 30, so the position tells which group has played.
    return Build(fmt::format(R"(<TweenEffect size="0" {}>
        <tween group="0" StartPosition="1 0" EndPosition="10 0" positionTime="0.1"/>
        <tween group="1" EndPosition="20 0" positionTime="0.1"/>
        <tween group="2" EndPosition="30 0" positionTime="0.1"/></TweenEffect>)",
                             settings))
        .Require<TweenEffect>();
  }
};

// Seven plays take the first effect through its groups twice and back to the first: 10, 20, 30, 10
// and so on. maxGroup is the last group, not a count, so the random effect has only 0 and 1 to
// choose from, and a repeat would soon show.
TEST_F(EffectsTest, GroupsPlayInTurnOrAtRandomOrChainToTheLast) {
  TweenEffect &inTurn = Grouped(R"(maxGroup="2")"), &atRandom = Grouped(R"(maxGroup="1" type="suiji")");
  for (int play = 0; play < 7; ++play) {
    const int last = atRandom.LastGroup();
    inTurn.PlayTween();
    atRandom.PlayTween();
    Step(0.2);
    EXPECT_EQ(inTurn.GetNode().LocalPosition().x, 10 * (play % 3 + 1));
    EXPECT_NE(atRandom.LastGroup(), last);
  }
  TweenEffect& chained = Grouped(R"(maxGroup="2" playOnAwake="true" isPlayAutoWhenEnding="true")");
  // Long enough for all three moves of 0.1 s, which follow each other without another call.
  Step(1);
  EXPECT_EQ(chained.LastGroup(), 2);
  EXPECT_EQ(chained.GetNode().LocalPosition().x, 30);
}

// Both countdowns of 1 s start on building, and both effects are replayed at 0.7. The one with
// resetOnPlay keeps its countdown and is back by 1.4; the other starts anew, is due at 1.7 and is
// back by 1.8.
TEST_F(EffectsTest, AReplayPostponesTheReturnToThePoolUnlessTheCountdownRunsOn) {
  struct Pool : EffectPool {
    void Despawn(Node& effect) override { returned.push_back(&effect); }
    std::vector<Node*> returned;
  };
  const auto& returned = static_cast<Pool&>(Provide<EffectPool>(std::make_unique<Pool>())).returned;
  TweenEffect& postponed = Grouped(R"(effectDisappearTime="1" playOnAwake="true")");
  TweenEffect& runningOn = Grouped(R"(effectDisappearTime="1" playOnAwake="true" resetOnPlay="true")");
  Step(0.7);
  postponed.PlayTween();
  runningOn.PlayTween();
  Step(0.7);
  EXPECT_THAT(returned, testing::ElementsAre(&runningOn.GetNode()));
  Step(0.4);
  EXPECT_EQ(returned.size(), 2u);
}

// The entry starts at 0.2 and lasts 0.5, so it stops at 0.7, halfway through its fade of 1 s from
// 0.5 to 0. That leaves an alpha of 0.25; had the fade run on, it would be near 0.1 by the end.
TEST_F(EffectsTest, ALateEntryAppearsAndThenFadesFromItsStart) {
  Node& effect = Build(R"(<TweenEffect><CanvasGroup name="Glow"/>
      <tween target="Glow" laterappear="0.2" tweenLastTime="0.5" canvasGroup="Glow" startFade="0.5" endFade="0"
             fadeTime="1" fadeEase="Linear"/></TweenEffect>)");
  EXPECT_FALSE(effect.Get("Glow").ActiveSelf());
  effect.Require<TweenEffect>().PlayTween();
  Step(0.3);
  EXPECT_TRUE(effect.Get("Glow").ActiveSelf());
  Step(0.7);
  EXPECT_NEAR(effect.Get<CanvasGroup>("Glow").Alpha(), 0.25f, 0.02f);
}

TEST_F(EffectsTest, TheClosingClockCountsFromItsLastReset) {
  Node& effect = Build("<CloseEffectClock/>");
  Step(0.5);
  effect.Require<CloseEffectClock>().Reset();
  // By now 1.05 s have passed since the build but only 0.55 since the reset, so a clock that
  // ignored the reset would have closed the effect already.
  Step(0.55);
  EXPECT_TRUE(effect.ActiveSelf());
  Step(0.1);
  EXPECT_FALSE(effect.ActiveSelf());
  effect.SetActive(true);
  // CloseClock calls the countdown off: the effect outlasts a second, far more than it took to
  // close before.
  effect.Require<CloseEffectClock>().CloseClock();
  Step(1);
  EXPECT_TRUE(effect.ActiveSelf());
}

// The corners run top left, top right, bottom right, bottom left. The quad's own red is 0.5 and
// the expected values are halved to match, which shows that a gradient multiplies the colour
// instead of replacing it. At 45 degrees the corners off the diagonal get 0.276 and 0.724, not the
// same middle value, because the rect is twice as wide as it is high.
TEST_F(EffectsTest, GradientsTintTheCornersOfAQuad) {
  const std::pair<std::string, std::array<float, 4>> cases[] = {
      {R"(<UIGradient3 color2="#000"/>)", {1, 1, 0, 0}},
      {R"(<UIGradient3 color2="#000" angle="90"/>)", {0, 1, 1, 0}},
      {R"(<UIGradient3 color2="#000" angle="45" ignoreRatio="false"/>)", {0.276f, 1, 0.724f, 0}},
      {R"(<UITextGradient color1="#000"/>)", {0, 0, 1, 1}},
      {R"(<UICornersGradient topRight="#000"/>)", {1, 0, 1, 1}},
      {R"(<UITextCornersGradient bottomLeft="#000"/>)", {1, 1, 1, 0}}};
  const Rect rect{{-100, -50}, {100, 50}};
  for (const auto& [xml, reds] : cases) {
    Mesh mesh;
    mesh.AddQuad(rect, {}, {0.5f, 1, 1, 1});
    Build(xml).Require<MeshEffect>().ModifyMesh(mesh, rect);
    for (int corner = 0; corner < 4; ++corner)
      EXPECT_NEAR(mesh.vertices[corner].color.r, reds[corner] / 2, 0.001f) << xml << corner;
  }
}

// Along an upward gradient a place moves with its height alone, along one at 90 degrees with its x; across,
// the same a quarter turned.
TEST(GradientGeometry, TheLocalPositionMatrixMeasuresFromTheCentreInSides) {
  const Rect rect{{40, -10}, {240, 40}};
  const struct {
    Vec2 direction, place, expected;
  } cases[] = {{{0, 1}, {40, -10}, {1, 0}},           {{0, 1}, {240, 40}, {0, 1}},
               {{0, 1}, {140, 27.5f}, {0.25f, 0.5f}}, {{1, 0}, {90, 40}, {0.25f, 1}},
               {{1, 0}, {340, 15}, {1.5f, 0.5f}},     {{0.6f, 0.8f}, {40, -10}, {0.6f, -0.2f}}};
  for (const auto& [direction, place, expected] : cases) {
    // For the last case the place is (-0.5, -0.5) sides from the centre. Turned by (0.6, 0.8) and
    // moved by a half, x is -0.3 + 0.4 + 0.5 = 0.6 and y is -0.4 - 0.3 + 0.5 = -0.2. Results
    // outside 0 to 1 are kept, not clamped.
    const Vec2 at = UIGradientUtils::LocalPositionMatrix(rect, direction) * place;
    EXPECT_NEAR(at.x, expected.x, 1e-5f) << place.x << " " << place.y;
    EXPECT_NEAR(at.y, expected.y, 1e-5f) << place.x << " " << place.y;
  }
}

// The particles have a canvas one order above the main one, and their material must carry the
// list's rect to be clipped. The library's material has to stay without the clip keyword, or
// everything else drawn with it would be clipped too.
TEST_F(EffectsTest, ParticlesLiftedOverTheirListAreStillClippedToIt) {
  Node& list = Build(R"(<ScrollColumn size="400 600">
      <ParticleSystem name="P" material="Additive"><SortOrder/><ParticleSystemDepthAuto/></ParticleSystem></ScrollColumn>)");
  EXPECT_EQ(list.Get<Canvas>("P").SortingOrder(), UIRoot::Instance().MainCanvas().SortingOrder() + 1);
  EXPECT_EQ(list.Get<ParticleSystem>("P").GetMaterial()->GetRect(Material::kClipRect), list.WorldRect());
  EXPECT_FALSE(Shared<MaterialLibrary>().Load("Additive")->HasKeyword(Material::kClip));
}

}  // namespace
}  // namespace lanefall
