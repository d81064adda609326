// A chart from anywhere, loaded and mended: what comes out keeps every promise of `PlayableChart`.
#include <array>
#include <utility>
#include <vector>

#include "core/launch.h"
#include "core/ports.h"
#include "core/tables/table_parser.h"
#include "engine/base/registry.h"
#include "fuzz/fuzz_target.h"
#include "play/level/playable_chart.h"

using namespace lanefall;

namespace {

// The two kinds of tile, as the game ships them.
class Kinds : public TextSource {
 public:
  const std::string* LoadText(std::string_view name) override {
    return name == "Tables/ItemData" || name == "Tables/ItemData.txt" ? &text_ : nullptr;
  }

 private:
  std::string text_ =
      "Id\tKind\tPoints\tLength\nId\tType\tScore\tDefaultLength\n1101\tclick\t1\t330\n1201\tpress\t3\t330\n";
};

bool IsLane(int lane) { return lane >= 1 && lane <= kLaneCount; }

// A song of five minutes.
constexpr int kSongMs = 300'000;

// The lanes that a turning hold has turned into, each from its turn until the next turn or the end, as the
// strip is drawn: a turn into the lane it is in, or too near the end, is none.
struct Turned {
  int lane, from, to;
};
std::vector<Turned> TurnedInto(const NoteData& hold) {
  std::vector<Turned> turned;
  int lane = hold.Line;
  for (std::size_t turn = 0; turn < hold.TurningTrack.size() && turn < hold.TurningTime.size(); ++turn) {
    const int time = hold.TurningTime[turn];
    if (hold.TurningTrack[turn] == lane || hold.EndTime - time <= 300) continue;
    if (!turned.empty()) turned.back().to = time;
    lane = hold.TurningTrack[turn];
    turned.push_back({lane, time, hold.EndTime});
  }
  return turned;
}

void Check(const std::vector<NoteData>& chart) {
  for (const NoteData& hold : chart) {
    for (const Turned& turned : TurnedInto(hold)) {
      for (const NoteData& note : chart) {
        if (&note == &hold || note.Line != turned.lane) continue;
        fuzz::Require(
            note.StartTime >= turned.to || (note.EndTime <= turned.from && note.StartTime != turned.from),
            "no tile lies in a lane that a turning hold has turned into while it is there");
      }
    }
  }

  // The last tile of each lane so far.
  std::array<const NoteData*, kLaneCount + 1> lastInLane{};
  for (std::size_t i = 0; i < chart.size(); ++i) {
    const NoteData& note = chart[i];
    fuzz::Require(note.Id == kTapTileId || note.Id == kHoldTileId, "every tile is of a known kind");
    fuzz::Require(IsLane(note.Line), "every tile is in a lane");
    fuzz::Require(note.Id != kHoldTileId || note.EndTime > note.StartTime, "a hold ends after it starts");
    fuzz::Require(note.Id != kTapTileId || note.EndTime == note.StartTime, "a tap ends as it starts");
    fuzz::Require(note.StartTime >= 0 && note.EndTime <= kSongMs, "every tile lies within the song");
    fuzz::Require(i == 0 || chart[i - 1].StartTime <= note.StartTime, "the tiles are in time order");
    fuzz::Require(note.TurningTrack.size() == note.TurningTime.size(), "each turn has a time");
    for (const int lane : note.TurningTrack) fuzz::Require(IsLane(lane), "a turn stays on the lanes");
    for (const int time : note.TurningTime)
      fuzz::Require(time >= note.StartTime && time <= note.EndTime, "a turn lies within its hold");
    fuzz::Require(note.isEndNote == (i + 1 == chart.size()), "the last tile alone ends the chart");
    if (!IsLane(note.Line)) continue;
    if (const NoteData* last = std::exchange(lastInLane[note.Line], &note)) {
      fuzz::Require(note.StartTime >= last->EndTime && note.StartTime != last->StartTime,
                    "a tile starts once the one before it in its lane has ended, or on top of a hold");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Registry registry;
  static const bool ready = [] {
    Provide<TextSource>(std::make_unique<Kinds>());
    Launch::Instance().isConfigFinish = true;
    return true;
  }();
  static_cast<void>(ready);
  if (const auto rows = TableParser::ParseValue<NoteData>(fuzz::TextOf(data, size)))
    Check(PlayableChart(*rows, kSongMs / 1000.0));
  return 0;
}
