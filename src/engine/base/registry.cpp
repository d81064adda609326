/*
 * Keeps shared instances in slots numbered by type, beside a list in order of age that decides the
 * order of their destruction. One registry can exist at a time.
 */
#include "engine/base/registry.h"

#include <cstdlib>
#include <stdexcept>

#include <cxxabi.h>

namespace lanefall::inline engine {

Registry* Registry::current_ = nullptr;

Registry::Registry() {
  if (current_) throw std::logic_error("only one engine can run at a time");
  current_ = this;
}

Registry::~Registry() {
  // A destructor may call on a service that is gone and so make it anew; that one is ended in its turn.
  while (!byAge_.empty()) {
    // Taken off the list before it is destroyed, because its destructor may add entries.
    const Entry entry = byAge_.back();
    byAge_.pop_back();
    // A replaced instance must not clear the slot of its successor.
    if (instances_[entry.slot] == entry.instance) instances_[entry.slot] = nullptr;
    entry.destroy(entry.instance);
  }
  // Cleared last, so that destructors can still reach the registry.
  current_ = nullptr;
}

Registry& Registry::Current() {
  if (!current_) throw std::logic_error("no engine is running");
  return *current_;
}

void Registry::Put(std::size_t slot, void* instance, void (*destroy)(void*)) {
  if (slot >= instances_.size()) instances_.resize(slot + 1);
  instances_[slot] = instance;
  byAge_.push_back({slot, instance, destroy});
}

std::size_t Registry::NewSlot() {
  // Counts for the whole process, so a type keeps its slot from one registry to the next.
  static std::size_t slots = 0;
  return slots++;
}

void Registry::ThrowNotProvided(const std::type_info& type) {
  throw std::logic_error("nothing has provided a " + TypeName(type));
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = plain ? plain.get() : type.name();
  // Searches backwards from the first template bracket, so that "a::Box<b::C>" gives "Box<b::C>"
  // and not "C>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace lanefall::inline engine
