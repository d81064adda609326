#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace lanefall::inline engine {

// Holds the one instance of every shared service and singleton. The `Engine` owns it, so ending the engine
// ends them all, the youngest first, and a new engine starts clean. Main thread only.
class Registry {
 public:
  Registry();
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  static bool Exists() { return current_ != nullptr; }
  static Registry& Current();

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }
  void* At(std::size_t slot) const { return slot < instances_.size() ? instances_[slot] : nullptr; }
  void Put(std::size_t slot, void* instance, void (*destroy)(void*));

  [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

 private:
  struct Entry {
    std::size_t slot;
    void* instance;
    void (*destroy)(void*);
  };

  static std::size_t NewSlot();

  static Registry* current_;
  std::vector<void*> instances_;
  std::vector<Entry> byAge_;
};

// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);

// The shared T if there is one yet.
template <class T>
T* FindShared() {
  return Registry::Exists() ? static_cast<T*>(Registry::Current().At(Registry::SlotOf<T>())) : nullptr;
}

// Makes `instance` the shared T, as in Provide<Device>(std::make_unique<LocalDevice>(settings)).
// One that it replaces lives on until the engine ends.
template <class T>
T& Provide(std::type_identity_t<std::unique_ptr<T>> instance) {
  T& provided = *instance;
  Registry::Current().Put(Registry::SlotOf<T>(), instance.release(),
                          [](void* p) { delete static_cast<T*>(p); });
  return provided;
}

// The shared T. One that can be made without arguments is made on first use; any other must be provided.
template <class T>
T& Shared() {
  if (T* instance = FindShared<T>()) return *instance;
  if constexpr (std::is_default_constructible_v<T>) {
    return Provide<T>(std::make_unique<T>());
  } else {
    Registry::ThrowNotProvided(typeid(T));
  }
}

}  // namespace lanefall::inline engine
