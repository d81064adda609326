/*
 * Plays a chart through once, tile by tile, to find the first tile that a player could not manage.
 * CheckPlayable hands the tiles in chart order to one Rehearsal, which remembers when each lane
 * and each thumb is free again. The tiles must therefore come in order of their start.
 */
#include "bake/music/playability.h"

#include <algorithm>
#include <array>

#include "bake/bake_error.h"

namespace lanefall::bake {
namespace {

// Milliseconds from lifting a thumb to putting it down again.
constexpr int kThumbRecovery = 160;

bool IsLane(int lane) { return lane >= 1 && lane <= Field::kLanes; }

// Plays a chart tile by tile. Each step answers what is wrong with the tile, or null.
class Rehearsal {
 public:
  explicit Rehearsal(const Field& field) : field_(field) {}

  const char* Play(const Tile& tile) {
    if (tile.style < 0 || tile.style > Field::kStyles) return "cues a style that no skin has";
    // Comes before Occupy, which uses each lane less 1 as an index and so needs lanes that exist.
    if (const char* fault = FollowTurns(tile)) return fault;
    if (const char* fault = Occupy(tile)) return fault;
    return Press(tile);
  }

 private:
  const char* FollowTurns(const Tile& tile) const {
    if (!IsLane(tile.lane) || !std::ranges::all_of(tile.turns, IsLane, &Turn::lane))
      return "leaves the lanes";
    // With room of 100 ms before a turn and 50 after, a tile from 1000 may turn at 1100 and again
    // at 1250, and must then last until 1300.
    int straightFrom = tile.start;
    for (const Turn& turn : tile.turns) {
      if (turn.time - straightFrom < field_.RoomBeforeTurn()) return "turns too early";
      straightFrom = turn.time + field_.RoomAfterTurn();
    }
    return straightFrom > tile.end ? "turns too late" : nullptr;
  }

  const char* Occupy(const Tile& tile) {
    std::vector<Turn> entries = tile.turns;
    entries.push_back({tile.lane, tile.start});
    for (const Turn& entry : entries) {
      if (entry.time < laneFreeAt_[entry.lane - 1]) return "overlaps the tile before it in its lane";
    }
    // Waits until all entries are checked, or a tile that turns back into a lane would overlap
    // itself.
    for (const Turn& entry : entries) laneFreeAt_[entry.lane - 1] = tile.Top(field_);
    return nullptr;
  }

  const char* Press(const Tile& tile) {
    // The thumb that is free first; if even that one is late, so is the other. A tile that ends at
    // 1000 holds its thumb until 1160.
    int& thumbFreeAt = *std::ranges::min_element(thumbsFreeAt_);
    if (tile.start < thumbFreeAt) return "needs a third thumb";
    thumbFreeAt = tile.end + kThumbRecovery;
    return nullptr;
  }

  const Field& field_;
  std::array<int, Field::kLanes> laneFreeAt_{};
  std::array<int, 2> thumbsFreeAt_{};
};

}  // namespace

void CheckPlayable(const Chart& chart, const Field& field, const std::filesystem::path& score) {
  Rehearsal rehearsal(field);
  for (const Tile& tile : chart) {
    if (const char* fault = rehearsal.Play(tile))
      throw BakeError(score, tile.sourceLine, fmt::format("the tile at {} ms {}", tile.start, fault));
  }
  if (std::ranges::none_of(chart, &Tile::style)) throw BakeError(score, "no tile cues a style");
}

}  // namespace lanefall::bake
