/*
 * Steps engine frames over GameClock and Timer and checks when their callbacks run. Callbacks
 * append a mark to one string, so a single comparison shows which ran, how often and in what
 * order. The fixture ties GameClock::Update to the frame, and Step then carries time to the
 * clocks.
 */
#include "core/time/game_clock.h"
#include "core/time/timer.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

class ClocksTest : public CoreTest {
 protected:
  void OnStarted() override { Engine::Current().On(FramePhase::Animate).Bind(&Clocks(), &GameClock::Update); }
  static GameClock& Clocks() { return GameClock::Instance(); }
  // The callback holds this, so it must not run after the fixture is gone.
  std::function<void()> Note(char mark) {
    return [this, mark] { calls += mark; };
  }

  Object owner;
  std::string calls;
};

TEST_F(ClocksTest, AClockJoinsAfterATickAndRunsItsCount) {
  const auto clock = Clocks().CreateClock(&owner, 0.5f, 2, Note('a'));
  EXPECT_FALSE(Clocks().IsContain(clock));
  Step(0.5);
  EXPECT_TRUE(Clocks().IsContain(clock));
  EXPECT_EQ(calls, "");
  Step(0.05);
  EXPECT_EQ(calls, "a");
  Step(2);
  EXPECT_EQ(calls, "aa");
  EXPECT_FALSE(clock);
}

TEST_F(ClocksTest, OnlyAnUnscaledClockRunsWhileTimeStandsStill) {
  Shared<Clock>().SetTimeScale(0);
  Clocks().CreateClock(&owner, 0.1f, 1, Note('n'));
  Clocks().CreateClock(&owner, 0.1f, 1, Note('u'), TimeClockType::UnScale);
  Step(1);
  EXPECT_EQ(calls, "u");
}

// Mark r is removed before it joins and o loses its owner at the closing brace, so neither is
// heard.
TEST_F(ClocksTest, AClockEndsWhenRemovedOrphanedOrThrowing) {
  Clocks().RemoveClock(Clocks().CreateClock(&owner, 0, 1, Note('r')));
  {
    Object gone;
    Clocks().CreateClock(&gone, 0, 1, Note('o'));
  }
  // Declared ahead of the callback that captures it by reference. It is filled before the first
  // tick, since creating a clock does not call it.
  Ref<ClockEvent> later;
  Clocks().CreateClock(&owner, 0, GameClock::kForever, [&] {
    calls += 't';
    // Removal during an update does not silence a clock in the same pass: l still marks once after
    // t. The throw then ends t, although it was made to run for ever.
    Clocks().RemoveClock(later);
    throw std::runtime_error("broken");
  });
  later = Clocks().CreateClock(&owner, 0, GameClock::kForever, Note('l'));
  Step(0.2);
  EXPECT_EQ(calls, "tl");
}

TEST_F(ClocksTest, ACallbackMayClearTheClocksAndMakeAnother) {
  Clocks().CreateClock(&owner, 0, GameClock::kForever, [this] {
    // Unlike a single removal, clearing also stops x in the same pass, while the clock made
    // afterwards survives.
    Clocks().ClearAllClock();
    Clocks().CreateClock(&owner, 0, 1, Note('n'));
  });
  Clocks().CreateClock(&owner, 0, 1, Note('x'));
  Step(0.2);
  EXPECT_EQ(calls, "n");
}

TEST_F(ClocksTest, TimeEventsRepeatUntilUsedUpOrDestroyed) {
  TimeEvent never(0, Note('x'), 0);
  // Runs at 0.25 and 0.75 seconds: the first number is the delay, the last the interval.
  TimeEvent twice(0.25f, Note('t'), 2, 0.5f);
  std::optional<TimeEvent> endless;
  endless.emplace(
      0,
      [&] {
        calls += 'e';
        // Marks of e fall at 0, 0.09, 0.18 and 0.27, with t between the last two. The fifth
        // character makes the event destroy itself inside its own callback.
        if (calls.size() > 4) endless.reset();
      },
      -1, 0.09f);
  for (TimeEvent* event : {&never, &*endless, &twice}) Timer::Instance().AddTimeEvent(*event);
  Step(2);
  EXPECT_EQ(calls, "eeetet");
}

TEST_F(ClocksTest, TheDailyRefreshComesOnceAfterMidnight) {
  struct Listener : Object, IDailyRefresh {
    void OnDailyRefresh() override { ++refreshes; }
    int refreshes = 0;
  } listener;
  SetNow("2026-12-31T23:59:59");
  Timer::Instance().AddDailyRefreshEvent({&listener, &listener});
  Step(0.5);
  EXPECT_EQ(listener.refreshes, 0);
  Step(1);
  EXPECT_EQ(listener.refreshes, 1);
}

}  // namespace
}  // namespace lanefall
