#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lanefall::inline analysis {

// A look at a map that is kept elsewhere and may not be changed through it: the beats of a song or its
// section changes, as the analysis hands them out. It lasts as long as the map does.
template <class Key, class Value>
class ReadOnlyDictionary {
 public:
  using Map = std::map<Key, Value>;
  static constexpr std::string_view kReadOnly = "This dictionary is read-only";

  explicit ReadOnlyDictionary(const Map& map) : map_(&map) {}

  static constexpr bool IsReadOnly() { return true; }
  std::size_t size() const { return map_->size(); }
  bool empty() const { return map_->empty(); }
  bool contains(const Key& key) const { return map_->contains(key); }
  std::size_t count(const Key& key) const { return map_->count(key); }
  // Throws `std::out_of_range` for a key that it lacks.
  const Value& at(const Key& key) const { return map_->at(key); }
  typename Map::const_iterator find(const Key& key) const { return map_->find(key); }
  typename Map::const_iterator begin() const { return map_->begin(); }
  typename Map::const_iterator end() const { return map_->end(); }

  // Every change fails.
  [[noreturn]] void Add(const Key& /*key*/, const Value& /*value*/) const { Refuse(); }
  [[noreturn]] void Set(const Key& /*key*/, const Value& /*value*/) const { Refuse(); }
  [[noreturn]] void Remove(const Key& /*key*/) const { Refuse(); }
  [[noreturn]] void Clear() const { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw std::logic_error(std::string(kReadOnly)); }

  const Map* map_;
};

}  // namespace lanefall::inline analysis
