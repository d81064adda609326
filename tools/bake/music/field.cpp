#include "bake/music/field.h"

#include <algorithm>
#include <cmath>

#include "bake/music/source_table.h"
#include "core/tables/config_entries.h"
#include "core/tables/global_data.h"
#include "core/tables/note_data.h"

namespace lanefall::bake {
namespace {

// How long before its note a tile's lower edge crosses the touch line.
constexpr double kLeadSeconds = 0.04;
// The straight piece that a turning hold keeps at either end.
constexpr double kStraightLength = 150;
// The game drops a turn that lies 300 ms or less before the hold's end.
constexpr int kLatestTurn = 301;

// A bend is drawn from one lane width below this height above its time to one lane width above it.
double TurnLift(const Field& field) { return 2 * field.calibration * field.tapLength; }

}  // namespace

int Field::Milliseconds(double length) const {
  return static_cast<int>(std::ceil(1000 * length / (speed * kHeight)));
}

// A tile's lower edge is early by the calibration's length and by the offset. An offset of 0 would stand for
// the game's default.
double Field::MusicOffset() const {
  const double milliseconds = std::round(1000 * (kLeadSeconds - calibration * tapLength / (speed * kHeight)));
  return (milliseconds == 0 ? 1 : milliseconds) / 1000;
}

int Field::RoomBeforeTurn() const {
  return Milliseconds(std::max(0.0, kLaneWidth - TurnLift(*this)) + kStraightLength);
}

int Field::RoomAfterTurn() const {
  return std::max(kLatestTurn, Milliseconds(kLaneWidth + TurnLift(*this) + kStraightLength));
}

Field ReadField(const std::filesystem::path& content) {
  const SourceTable<ItemData> items(content, "ItemData");
  const SourceTable<GlobalData> config(content, "GlobalData");
  return {.tapLength = items.At(kTapTileId).DefaultLength,
          .calibration = config.At(ConfigEntry::kDefaultMusicOffset).Value};
}

}  // namespace lanefall::bake
