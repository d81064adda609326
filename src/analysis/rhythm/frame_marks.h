#pragma once

#include <iterator>
#include <map>

// Look-ups among things that are kept by their frame. Both give 0 when there are none.
namespace lanefall::inline analysis {

// The first marked frame from `index` on, or else the last of all.
template <class Mark>
int NextMarkedFrame(const std::map<int, Mark>& marks, int index) {
  if (marks.empty()) return 0;
  const auto next = marks.lower_bound(index);
  return (next == marks.end() ? std::prev(next) : next)->first;
}

// The last marked frame before `index`, or else the first of all.
template <class Mark>
int PrevMarkedFrame(const std::map<int, Mark>& marks, int index) {
  if (marks.empty()) return 0;
  const auto next = marks.lower_bound(index);
  return (next == marks.begin() ? next : std::prev(next))->first;
}

}  // namespace lanefall::inline analysis
