#pragma once

#include <filesystem>

namespace lanefall::bake {

// The play field as one song's tiles meet it, on the reference canvas. Lengths are canvas units.
struct Field {
  static constexpr int kLanes = 4;
  static constexpr int kStyles = 3;
  static constexpr double kHeight = 1920;
  static constexpr double kTabletHeight = 1440;
  static constexpr double kLaneWidth = 270;

  double tapLength = 0;
  double calibration = 0;  // the default of the player's audio offset, in tap lengths
  double speed = 0;        // canvas heights a second

  // How long that length takes to fall past a point.
  int Milliseconds(double length) const;
  // How long a tap takes at most: tiles keep their length on a tablet's short canvas, but fall fewer units a
  // second.
  int TapMilliseconds() const { return Milliseconds(tapLength * kHeight / kTabletHeight); }

  // The `offset` of the song's row, which lays each tile across the touch line as its note is heard.
  double MusicOffset() const;

  // How much of a turning hold, in milliseconds, must lie before a turn's time and after it for the bend to
  // be drawn within the tile.
  int RoomBeforeTurn() const;
  int RoomAfterTurn() const;
};

// The field of tables/ItemData.tsv and tables/GlobalData.tsv, with no speed yet.
Field ReadField(const std::filesystem::path& content);

}  // namespace lanefall::bake
