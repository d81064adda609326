/*
 * Runs tweens, sequences and animator states for exact spans of time and compares the node's
 * values and a string of callback marks. Most tests move one shared node with linear slides, so a
 * value partway can be worked out by hand and compared without tolerance. The callbacks write to
 * `calls`, which shows both how often and in which order they ran.
 */
#include "engine/base/clock.h"
#include "engine/toolkit/toolkit_test.h"
#include "engine/tween/animator.h"
#include "engine/tween/tweens.h"

namespace lanefall {
namespace {

class TweenTest : public ToolkitTest {
 protected:
  // In eighths, which add up exactly.
  void Pass(double seconds) {
    // A span that is no multiple of 0.125 is rounded up: 0.3 would run three frames.
    for (; seconds > 0; seconds -= 0.125) engine.RunFrame(0.125);
  }
  Tween Slide(float to, float seconds) { return TweenMoveX(node, to, seconds).SetEase(Ease::Linear); }
  float X() const { return node.AnchoredPosition().x; }

  Node& node = Node::Create("Target");
  std::string calls;
};

TEST(Eases, RunWithoutLeapsFromZeroToOne) {
  // `InOutBounce` has to stay the last ease, or those after it go untested.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    float last = 0;
    for (int step = 0; step <= 1000; ++step) {
      const float value = Eased(static_cast<Ease>(ease), step / 1000.0f);
      // Starting with `last` at 0 also checks the first value. A thousandth of the way may change
      // the value by at most 0.02.
      ASSERT_NEAR(value, last, 0.02) << "ease " << ease << " at " << step;
      last = value;
    }
    EXPECT_EQ(last, 1);
  }
  Ease ease{};
  ASSERT_TRUE(ParseField("InOutCubic", ease));
  // The first half of the curve is 4t³: 4 × 0.25³ = 0.0625.
  EXPECT_FLOAT_EQ(Eased(ease, 0.25f), 0.0625f);
  EXPECT_FALSE(ParseField("Wobble", ease));
}

TEST_F(TweenTest, StartsFromWhereItsDelayFindsTheTargetAndYoyosBack) {
  const Tween tween =
      Slide(100, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { calls += "c"; });
  Pass(0.25);
  node.SetX(20);
  Pass(0.75);
  // Half a second into the slide from 20, where the delay left the node: 20 + 80 / 2 = 60. Three
  // quarters of the way back it is at 100 − 60 = 40.
  EXPECT_EQ(X(), 60);
  Pass(1.25);
  EXPECT_EQ(X(), 40);
  Pass(1);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(calls, "c");
  EXPECT_FALSE(tween.Alive());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
  Shared<Clock>().SetTimeScale(0);
  Slide(100, 1);
  TweenMoveY(node, 100, 1).SetUnscaled();
  Pass(1);
  EXPECT_EQ(node.AnchoredPosition(), Vec2(0, 100));
}

TEST_F(TweenTest, ASequencePlaysInOrderAndRestartsFromItsFirstValues) {
  // The scale joins the first slide at 0 and lasts until 1, so the callback comes at 1, the
  // interval lasts until 1.5 and the second slide until 2. Without `SetAutoKill(false)` the
  // finished sequence could not be restarted.
  const Tween sequence = Sequence(&owner)
                             .Append(Slide(100, 0.5f))
                             .Join(TweenScale(node, 3, 1).SetEase(Ease::Linear))
                             .AppendCallback([&] { calls += fmt::format("{} ", X()); })
                             .AppendInterval(0.5f)
                             .Append(Slide(300, 0.5f))
                             .SetAutoKill(false)
                             .Pause();
  Pass(1);
  EXPECT_EQ(X(), 0);
  for (int play = 0; play < 2; ++play) {
    sequence.Restart();
    Pass(0.25);
    // In the second play this holds only if the slide starts from 0 again, not from the 300 where
    // the first play ended.
    EXPECT_EQ(X(), 50);
    EXPECT_EQ(node.Scale().x, 1.5f);
    Pass(1.5);
    EXPECT_EQ(X(), 200);
    Pass(1);
    EXPECT_FALSE(sequence.Playing());
  }
  EXPECT_EQ(calls, "100 100 ");
}

TEST_F(TweenTest, ALoopingSequenceCallsBackInEveryPassHoweverLongTheFrame) {
  // Four passes of 0.03 s end within the first frame of 0.125 s and the other three within the
  // second, so one frame must call back several times.
  Sequence(&owner).AppendInterval(0.03f).AppendCallback([&] { calls += "x"; }).SetLoops(7);
  Pass(1);
  EXPECT_EQ(calls, "xxxxxxx");
}

TEST_F(TweenTest, EndsWithItsTargetOrOwner) {
  auto other = std::make_unique<Object>();
  Node& doomed = Node::Create("Doomed");
  TweenScale(doomed, 2, 1).OnComplete([&] { calls += "target"; });
  Sequence(other.get()).Append(Slide(100, 1)).OnComplete([&] { calls += "owner"; });
  Pass(0.5);
  doomed.Destroy();
  other.reset();
  Pass(1);
  // The slide stops halfway, where it was when its owner went, and neither completion is called.
  EXPECT_EQ(X(), 50);
  EXPECT_EQ(calls, "");
}

TEST_F(TweenTest, CallbacksMayKillRestartStartAndThrow) {
  Sequence suicidal(&owner);
  suicidal.AppendCallback([&] { suicidal.Kill(); }).AppendCallback([&] { calls += "never"; });
  Tween again;
  again = DelayedCall(&owner, 0.25f, [&] {
    calls += "a";
    if (calls.size() < 3) again.Restart();
    // Adds many tweens while the running ones are being updated, so the update must bear its list
    // growing under it.
    for (int i = 0; i < 50; ++i) Slide(10, 0.125f);
  });
  const Tween thrower = TweenNumber(&owner, 0, 1, 9, [](float) { throw std::runtime_error("oops"); });
  Pass(2);
  EXPECT_EQ(calls, "aaa");
  EXPECT_EQ(X(), 10);
  EXPECT_FALSE(thrower.Alive());
  // Sixteen frames pass but one problem is noted: the tween is ended at its first throw.
  EXPECT_EQ(Shared<Problems>().All().size(), 1u);
  Shared<Problems>().Clear();
}

TEST_F(TweenTest, OverlappingJoltsLeaveTheNodeAsItWas) {
  for (int jolt = 0; jolt < 3; ++jolt) {
    // Each round starts while the last jolts still run. Taking the displaced node as the place of
    // rest would leave it shifted at the end.
    TweenShake(node, 30, 0.5f);
    TweenPunch(node, 0.3f, 0.5f);
    Step(4);
    EXPECT_NE(X(), 0);
    EXPECT_GT(node.Scale().x, 1.1f);
  }
  Pass(1);
  EXPECT_EQ(node.AnchoredPosition(), Vec2(0));
  EXPECT_EQ(node.Scale(), Vec2(1));
}

TEST_F(TweenTest, ATriggerPlaysItsStateOnceAndReturnsToTheLoop) {
  Show(R"(<Animator name="A" size="10" pos="0 100">
            <state name="Idle" loop="true"><track y="0:0 1:40"/></state>
            <state name="Hit" next="Idle"><track node="Ring" scale="0:1 0.5:3" active="0:1 0.5:0"/></state>
            <Node name="Ring" active="false"/>
          </Animator>)");
  Animator& animator = Get<Animator>("A");
  animator.Play("Idle");
  Pass(1.25);
  // The track is added to the node's own place: 100 + 40 × 0.25, a quarter into the second round.
  EXPECT_EQ(root->Get("A").AnchoredPosition().y, 110);
  animator.SetTrigger("Hit");
  Pass(0.375);
  EXPECT_TRUE(root->Get("Ring").ActiveSelf());
  // The first of the three frames takes up the trigger at time 0, so 0.25 s have passed: 1 + 2 ×
  // 0.25 / 0.5 = 2.
  EXPECT_EQ(root->Get("Ring").Scale().x, 2);
  Pass(0.25);
  EXPECT_FALSE(root->Get("Ring").ActiveSelf());
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
}  // namespace lanefall
