#pragma once

#include <typeinfo>

#include "engine/base/ref.h"
#include "engine/base/registry.h"
#include "engine/scene/component.h"

namespace lanefall::inline core {

// A plain manager, made on first use and kept until the game stops. Nothing calls `Init` but its owner.
// T needs a public constructor without arguments, which must not ask for T's own instance.
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() { return Shared<T>(); }

  virtual void Init() {}
  virtual void Update() {}
  virtual void Dispose() {}
};

// The part of `MonoSingleton` that does not depend on the manager's type.
class MonoSingletonBase : public Component {
 public:
  // Runs once for each type, when its first component comes to life.
  virtual void Init() {}

 protected:
  struct Seat {
    Ref<MonoSingletonBase> holder;
    bool isInitialized = false;
  };

  // Puts `component` on a new lasting node and in the seat.
  static void Spawn(Seat& seat, std::unique_ptr<MonoSingletonBase> component);
  // Takes the seat, or destroys this component if another holds it.
  void Claim(Seat& seat);

 private:
  void InitOnce(Seat& seat);
};

// A manager that is a component, for those that need the frames or run routines. It is the one that a scene
// holds, or else is made on first use on a node of its own; either way it outlives scene loads.
// Set it up in `Init`; a class that overrides `OnCreate` calls this one's first.
template <class T>
class MonoSingleton : public MonoSingletonBase {
 public:
  static T& Instance() {
    Seat& seat = Shared<SeatOfT>();
    if (!seat.holder) Spawn(seat, std::make_unique<T>());
    return static_cast<T&>(*seat.holder);
  }

  // The instance if there is one. Destruction steps use this, so as not to bring a manager back to life.
  static T* Find() {
    const Seat* seat = FindShared<SeatOfT>();
    return seat ? static_cast<T*>(seat->holder.Get()) : nullptr;
  }

 protected:
  void OnCreate() override { Claim(Shared<SeatOfT>()); }

 private:
  struct SeatOfT : Seat {};
};

}  // namespace lanefall::inline core
