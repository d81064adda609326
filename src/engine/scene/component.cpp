/*
 * Takes a component through its hooks as its own switch, its node's state and its destruction
 * change. SetEnabled and End both lead to Settle, which compares whether the component should run
 * with whether it does, and calls the hooks that close the gap. Destroy runs the last hooks at
 * once but leaves the freeing to World, so that code still running inside the component keeps its
 * object.
 */
#include "engine/scene/component.h"

#include "engine/base/problems.h"
#include "engine/base/registry.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace lanefall::inline engine {

void Component::SetActive(bool active) { node_->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Settle();
}

void Component::Destroy() {
  if (ending_) return;
  End();
  Shared<World>().FreeLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, const Object* owner) {
  if (ending_ || !node_->ActiveInHierarchy()) return {};
  hasRoutines_ = true;
  return Shared<Scheduler>().Start(*this, owner ? *owner : *this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines_, false)) Shared<Scheduler>().StopAllOf(*this);
}

void Component::Settle() {
  // Asked afresh after every hook, since a hook may switch the node again.
  const auto present = [this] { return !ending_ && node_->ActiveInHierarchy(); };
  // Marked as created before the hook runs, so neither a nested Settle nor an exception can make
  // OnCreate run twice.
  if (present() && !std::exchange(created_, true)) Guarded([this] { OnCreate(); });
  if (!present()) StopAllRoutines();

  const bool shouldRun = present() && enabled_;
  if (shouldRun == IsActiveAndEnabled()) return;
  if (shouldRun) {
    Shared<World>().Enlist(*this);
    Guarded([this] { OnEnable(); });
  } else {
    Shared<World>().Dismiss(*this);
    Guarded([this] { OnDisable(); });
  }
}

void Component::End() {
  // With the flag set first, `present` is false and Settle can only switch off, so OnDisable comes
  // before OnDestroy. A nested call returns here.
  if (std::exchange(ending_, true)) return;
  Settle();
  if (created_) Guarded([this] { OnDestroy(); });
  Retire();
}

}  // namespace lanefall::inline engine
