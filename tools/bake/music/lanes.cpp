#include "bake/music/lanes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lanefall::bake {
namespace {

// A note's place is judged among this many neighbours on either side.
constexpr size_t kPhraseReach = 6;
// Below this many milliseconds, two tiles are better shared between the thumbs.
constexpr int kFastStep = 190;

// What each flaw of a layout costs, beside a tile that lies one lane from its place.
constexpr double kOverlapCost = 1000;
constexpr double kOneThumbCost = 6;
constexpr double kWrongWayCost = 3;
constexpr double kStandStillCost = 2;
constexpr double kNeedlessMoveCost = 1.5;

// Where the note lies among the pitches around it, as a lane with a fraction.
double PlaceInPhrase(const Chart& chart, size_t index) {
  double lower = 0;
  double others = 0;
  for (size_t i = index - std::min(index, kPhraseReach); i < std::min(chart.size(), index + kPhraseReach + 1);
       ++i) {
    lower += chart[i].pitch < chart[index].pitch;
    others += chart[i].pitch != chart[index].pitch;
  }
  return std::lerp(1.0, double{Field::kLanes}, others == 0 ? 0.5 : lower / others);
}

double StepCost(const Tile& from, int fromLane, const Tile& to, int toLane, const Field& field) {
  const int rise = to.pitch - from.pitch;
  const int move = toLane - fromLane;
  double cost = 0;
  if (move == 0 && from.Top(field) > to.start) cost += kOverlapCost;
  if (IsLeftLane(fromLane) == IsLeftLane(toLane) && to.start - from.end < kFastStep) cost += kOneThumbCost;
  if (rise * move < 0) cost += kWrongWayCost;
  if (rise != 0 && move == 0) cost += kStandStillCost;
  if (rise == 0) cost += kNeedlessMoveCost * std::abs(move);
  return cost;
}

// The cheapest layout of the tiles so far that ends in one lane, and the lane that it has before that.
struct Way {
  double cost = 0;
  int cameFrom = 0;
};

}  // namespace

void AssignLanes(Chart& chart, const Field& field) {
  if (chart.empty()) return;
  std::vector<std::array<Way, Field::kLanes>> ways(chart.size());
  for (size_t i = 0; i < chart.size(); ++i) {
    const double place = PlaceInPhrase(chart, i);
    for (int lane = 1; lane <= Field::kLanes; ++lane) {
      Way& best = ways[i][lane - 1];
      for (int from = 1; i > 0 && from <= Field::kLanes; ++from) {
        const double cost = ways[i - 1][from - 1].cost + StepCost(chart[i - 1], from, chart[i], lane, field);
        if (from == 1 || cost < best.cost) best = {cost, from};
      }
      best.cost += std::pow(lane - place, 2);
    }
  }

  int lane =
      1 + static_cast<int>(std::ranges::min_element(ways.back(), {}, &Way::cost) - ways.back().begin());
  for (size_t i = chart.size(); i-- > 0;) {
    chart[i].lane = lane;
    lane = ways[i][lane - 1].cameFrom;
  }
}

}  // namespace lanefall::bake
