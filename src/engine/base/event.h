#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "engine/base/problems.h"
#include "engine/base/ref.h"

namespace lanefall::inline engine {

// Wraps a method or function so that calling it does nothing once `owner` is gone. This is how `this` is
// handed to anything that answers later:  LoadText(name, Owned(this, &Level::OnChart));
template <class Owner, class Call>
auto Owned(Owner* owner, Call call) {
  return [owner, watch = Watch(owner), call = std::move(call)](auto&&... args) mutable {
    if (!watch.Alive()) return;
    if constexpr (std::is_member_function_pointer_v<Call>) {
      (owner->*call)(std::forward<decltype(args)>(args)...);
    } else {
      call(std::forward<decltype(args)>(args)...);
    }
  };
}

// Tells one handler of an owner from its others: a method by its address, a lambda by its place in the
// source.
class HandlerId {
 public:
  template <class Call>
  explicit HandlerId(const Call& call) {
    if constexpr (std::is_member_function_pointer_v<Call> || std::is_pointer_v<Call>) {
      std::memcpy(words_.data(), &call, sizeof call);
    } else {
      static char place;
      words_[0] = &place;
    }
  }
  bool operator==(const HandlerId&) const = default;

 private:
  std::array<const void*, 2> words_{};
};

// The part of an event that does not depend on its arguments.
class HandlerList {
 public:
  HandlerList() = default;
  HandlerList(const HandlerList&) = delete;
  HandlerList& operator=(const HandlerList&) = delete;
  ~HandlerList() { Clear(); }

  // Removes every handler of `owner`.
  void Unbind(const Object* owner) { Remove(owner, nullptr); }
  template <class Method>
  void Unbind(const Object* owner, Method method) {
    const HandlerId id(method);
    Remove(owner, &id);
  }
  void Clear();
  bool Empty() const;

 protected:
  // A handler is given the address of the event's packed arguments.
  using Call = std::function<void(void*)>;

  void Add(const Object* owner, HandlerId id, Call call);
  void CallAll(void* arguments) const;

 private:
  struct State;
  void Remove(const Object* owner, const HandlerId* id);

  std::shared_ptr<State> state_;
};

// A list of handlers, called in the order they were bound.
//
// A handler has an owner and ends with it. Binding the same method, or the same lambda of the source, for the
// same owner again replaces it. A handler may take the event's arguments or none. While the event is raised,
// handlers may bind, unbind, throw, or destroy their owner or the event itself; raising allocates nothing.
template <class... Args>
class Event : public HandlerList {
 public:
  template <class Owner, class Handler>
  void Bind(Owner* owner, Handler handler) {
    const HandlerId id(handler);
    Add(owner, id, [owner, handler = std::move(handler)](void* packed) mutable {
      std::apply([&](auto&... args) { Invoke(owner, handler, args...); }, *static_cast<Packed*>(packed));
    });
  }

  void Raise(Args... args) const {
    Packed packed(args...);
    CallAll(&packed);
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  using Packed = std::tuple<Args&...>;

  template <class Owner, class Handler, class... Given>
  static void Invoke([[maybe_unused]] Owner* owner, Handler& handler, [[maybe_unused]] Given&... args) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      if constexpr (std::is_invocable_v<Handler&, Owner*, Given&...>) {
        (owner->*handler)(args...);
      } else {
        (owner->*handler)();
      }
    } else if constexpr (std::is_invocable_v<Handler&, Given&...>) {
      handler(args...);
    } else {
      handler();
    }
  }
};

}  // namespace lanefall::inline engine
