/*
 * Keeps an event's handlers in a shared state made at the first bind, and calls them in the order
 * of binding. Removing one only empties its owner; the entry is erased once no raise is running,
 * so the indices of nested raises stay valid.
 */
#include "engine/base/event.h"

#include <algorithm>
#include <vector>

namespace lanefall::inline engine {

struct HandlerList::State {
  struct Handler {
    Watch owner;
    HandlerId id;
    Call call;
  };

  // A removed handler only loses its owner while the event is raised: it may be the one that is running.
  void Sweep() {
    if (raising == 0) std::erase_if(handlers, [](const auto& handler) { return !handler->owner.Alive(); });
  }

  // Held by pointer, so that a running handler stays in place when it binds another and the vector
  // grows.
  std::vector<std::unique_ptr<Handler>> handlers;
  int raising = 0;
};

void HandlerList::Add(const Object* owner, HandlerId id, Call call) {
  if (!state_) state_ = std::make_shared<State>();
  Remove(owner, &id);
  state_->handlers.push_back(std::make_unique<State::Handler>(State::Handler{owner, id, std::move(call)}));
}

void HandlerList::Remove(const Object* owner, const HandlerId* id) {
  if (!state_) return;
  for (const auto& handler : state_->handlers) {
    if (handler->owner.Watches(owner) && (!id || handler->id == *id)) handler->owner = {};
  }
  state_->Sweep();
}

void HandlerList::Clear() {
  if (!state_) return;
  for (const auto& handler : state_->handlers) handler->owner = {};
  state_->Sweep();
}

bool HandlerList::Empty() const {
  return !state_ ||
         std::ranges::none_of(state_->handlers, [](const auto& handler) { return handler->owner.Alive(); });
}

void HandlerList::CallAll(void* arguments) const {
  // This copy keeps the state alive when a handler destroys the event.
  const std::shared_ptr<State> state = state_;
  if (!state) return;
  ++state->raising;
  // The bound is read once: a handler bound during this raise is first called by the next.
  for (std::size_t i = 0, bound = state->handlers.size(); i < bound; ++i) {
    State::Handler& handler = *state->handlers[i];
    if (handler.owner.Alive()) Guarded([&] { handler.call(arguments); });
  }
  --state->raising;
  state->Sweep();
}

}  // namespace lanefall::inline engine
