/*
 * Keeps calls with their due times and, at the start of each frame, runs those whose time has
 * come.
 */
#include "platform/local/later.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/engine.h"

namespace lanefall::inline platform {

Later::Later() { Engine::Current().On(FramePhase::Begin).Bind(this, &Later::RunDue); }

void Later::After(double seconds, std::function<void()> call) {
  pending_.push_back({Shared<Clock>().UnscaledTime() + seconds, std::move(call)});
}

void Later::RunDue() {
  const auto isDue = [now = Shared<Clock>().UnscaledTime()](const Pending& one) { return one.due <= now; };
  if (std::ranges::none_of(pending_, isDue)) return;

  // Due calls leave `pending_` before the first one runs. A call may thus use `After`, and what it
  // adds waits for another frame.
  std::vector<Pending> due;
  for (Pending& one : std::exchange(pending_, {})) (isDue(one) ? due : pending_).push_back(std::move(one));
  for (const Pending& one : due) Guarded(one.call);
}

}  // namespace lanefall::inline platform
