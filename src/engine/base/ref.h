#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace lanefall::inline engine {

// Anything that can be referred to weakly, or that can own a subscription, tween, clock or request.
// Objects and their handles belong to the main thread.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // False once the object is retired, although its memory may last until the end of the frame.
  bool IsAlive() const { return !retired_; }

 protected:
  // Ends the object's life ahead of its destructor: its handles read as empty, and all that it owns ends.
  void Retire();

 private:
  friend class Watch;

  // Outlives the object for as long as a handle looks at it.
  struct Life {
    int holders = 1;
    bool alive = true;
    bool freed = false;
  };

  mutable Life* life_ = nullptr;
  bool retired_ = false;
};

// Knows whether an object is still there, whatever its type.
class Watch {
 public:
  Watch() = default;
  Watch(const Object* object);
  Watch(const Watch& other) : life_(other.life_) {
    if (life_) ++life_->holders;
  }
  Watch(Watch&& other) noexcept : life_(std::exchange(other.life_, nullptr)) {}
  Watch& operator=(Watch other) noexcept {
    std::swap(life_, other.life_);
    return *this;
  }
  ~Watch() {
    if (life_) Release(life_);
  }

  bool Alive() const { return life_ && life_->alive; }
  bool InMemory() const { return life_ && !life_->freed; }
  bool Watches(const Object* object) const { return life_ && object && life_ == object->life_; }

 private:
  friend class Object;
  static void Release(Object::Life* life);

  Object::Life* life_ = nullptr;
};

// Thrown by a handle that is followed when it is empty or its object has been freed.
struct DeadReference : std::logic_error {
  DeadReference() : std::logic_error("followed a handle to an object that is not there") {}
};

// A checked weak handle: the way to keep a node, component or window across frames.
//
// It tests false as soon as its object is destroyed. It can still be followed until the end of that frame,
// so code may go on after `Close()`; after that, following it throws instead of touching freed memory.
// T may be an incomplete type wherever the handle is only held, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), watch_(object) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}
  // A handle to an interface that `owner` implements.
  Ref(T* object, const Object* owner) : object_(object), watch_(owner) {}

  T* Get() const { return watch_.Alive() ? object_ : nullptr; }
  explicit operator bool() const { return watch_.Alive(); }

  T& operator*() const {
    if (!watch_.InMemory()) throw DeadReference();
    return *object_;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object_ = nullptr;
  Watch watch_;
};

}  // namespace lanefall::inline engine
