/*
 * Checks that events and background workers respect the lifetime of the owners their callbacks are
 * tied to. Handlers are bound to an owner and run in the order of binding, and work ends with a
 * callback delivered while frames run. The listener writes down what it hears, so a call too many
 * or too few shows in its list.
 */
#include "engine/base/event.h"

#include <gmock/gmock.h>

#include "engine/base/workers.h"
#include "engine/engine.h"

namespace lanefall {
namespace {

using testing::ElementsAre;

struct Listener : Object {
  void Hear(int value) { heard.push_back(value); }
  void Nod() { heard.push_back(0); }
  std::vector<int> heard;
};

TEST(Event, BindingAgainReplacesAndOwnersStayApart) {
  Event<int> event;
  Listener first, second;
  for (int i = 0; i < 2; ++i) {
    event.Bind(&first, &Listener::Hear);
    event.Bind(&first, &Listener::Nod);
    // Both passes make a lambda of the same type, so the second replaces the first and 7 is heard
    // once, as 8.
    event.Bind(&second, [&second, i](int value) { second.Hear(value + i); });
  }
  event.Raise(7);
  // Removes one method and leaves Hear bound, whereas the next line drops everything of its owner.
  event.Unbind(&first, &Listener::Nod);
  event.Unbind(&second);
  event.Raise(9);
  EXPECT_THAT(first.heard, ElementsAre(7, 0, 9));
  EXPECT_THAT(second.heard, ElementsAre(8));
}

TEST(Event, SurvivesHandlersThatEndOwnersThrowOrEndTheEvent) {
  Engine engine;
  auto event = std::make_unique<Event<int>>();
  auto doomed = std::make_unique<Listener>();
  Listener last;
  event->Bind(doomed.get(), [&] { doomed.reset(); });
  // Bound to the same owner, which the handler before it destroys during the same Raise.
  event->Bind(doomed.get(), [] { ADD_FAILURE() << "its owner is gone"; });
  // The exception is noted in Problems and the next handler still runs.
  event->Bind(&last, [] { throw std::runtime_error("oops"); });
  event->Bind(&last, &Listener::Hear);
  // The event ends inside its own Raise, and Nod, bound after this, is not called.
  event->Bind(&last, [&] { event.reset(); });
  event->Bind(&last, &Listener::Nod);
  event->Raise(3);
  EXPECT_THAT(last.heard, ElementsAre(3));
  EXPECT_THAT(Shared<Problems>().All(), ElementsAre("exception: oops"));
}

TEST(Workers, AnswerLivingOwnersAndStopForDeadOnes) {
  Engine engine;
  Listener owner;
  auto leaver = std::make_unique<Listener>();
  const auto untilStopped = [](std::stop_token stop) {
    while (!stop.stop_requested()) usleep(100);
  };
  Shared<Workers>().Run(
      &owner, [](std::stop_token) {}, [&] { owner.Nod(); });
  // The answer would write to the surviving owner, so a call made after the leaver is gone could
  // be seen.
  Shared<Workers>().Run(leaver.get(), untilStopped, [&] { owner.Hear(1); });
  // Destroying the owner is what requests the stop; without it this work, and the loop below,
  // would never end.
  leaver.reset();
  while (BusyScope::Any()) engine.RunFrame(0.01);
  EXPECT_THAT(owner.heard, ElementsAre(0));
}

}  // namespace
}  // namespace lanefall
