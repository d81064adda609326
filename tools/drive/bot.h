#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/tables/note_data.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/ref.h"

namespace lanefall::inline play {
class PathItem;
}

namespace lanefall::drive {

class Driver;

// How a person plays, drawn from a seed: how far from the line the fingers come down, how late or early,
// how often a hold is let go before its end, how closely a turn is followed, and how restless the hands are.
struct Manner {
  explicit Manner(std::uint64_t seed);

  // How far above or below the touch line a finger may come down, in canvas units.
  float reach;
  // The chance that a hold is let go before its end, and by how many seconds at most.
  float liftsEarly, earlyBy;
  // How many seconds a finger on a turning hold trails the turn.
  float lag;
  // The chances, in each frame, that a thumb comes to rest on the line, and that a second finger joins a
  // hold.
  float rests, doubles;
};

// Plays as a person would, with nothing but real touches. It dismisses guides and ads, takes the start block,
// touches each tile somewhere in its hit area, keeps a finger on a hold until the hold lets it go, follows
// turns a little behind, and catches the gold rain. After a revive it touches the missed tile, but it leaves
// offers and the pause page to whoever drives it. It never lets a tile pass.
class Bot {
 public:
  explicit Bot(std::uint64_t seed = 1);

  // Looks at the field and moves its fingers for the next frame. Answers whether one came down or lifted.
  bool Act();
  // Lifts every finger but those on holds.
  void LiftTaps();

  // A tile that the bot has hit in this round, as it pressed it.
  struct Hit {
    NoteData note;
    ItemType kind = ItemType::click;
    // The finger came down near enough to the line.
    bool perfect = false;
    // For how long the game says a hold was held, once it has been let go.
    double heldSeconds = 0;
  };
  std::span<const Hit> Hits() const { return hits_; }

 private:
  struct Finger {
    int id = 0;
    Vec2 at{};
    // Frames until it lifts; a finger on a hold stays until the hold has gone.
    int frames = 0;
  };
  struct HoldTouch {
    Finger finger;
    Ref<PathItem> hold;
    Hit hit;
    // How high it came down, in canvas units, and how far before the end it lets go (0: it does not).
    float height = 0, letGoAt = 0;
    // A second finger on the same hold, if any.
    std::optional<Finger> second;
  };
  // When and where a tile is to be touched.
  struct Aim {
    Ref<PathItem> tile;
    int start = 0, lane = 0;
    // Above or below the line; how far into the hit area, from its early end; and across the lane.
    float offset = 0, into = 0, across = 0;
  };
  // A tap that was pressed and waits to see whether it counted.
  struct TapTouch {
    Finger finger;
    Ref<PathItem> tile;
    Hit hit;
    bool seen = false;
  };

  void Press(Finger& finger, Vec2 world);
  void Lift(const Finger& finger);
  int FingersDown() const;

  void FollowOrLift();
  void FollowHold(HoldTouch& touch);
  void LiftTapsThatAreDone();
  void PressToStart();
  void HitDueTiles();
  void Touch(PathItem& tile, float height, float across);
  Aim& AimFor(PathItem& tile);
  void RestThumb();
  void CatchCoins();

  Manner manner_;
  Random random_;
  std::vector<TapTouch> taps_;
  std::vector<HoldTouch> holds_;
  std::vector<Finger> loose_;
  std::optional<Finger> thumb_;
  std::vector<Aim> aims_;
  std::vector<Hit> hits_;
  int presses_ = 0;
  bool acted_ = false;
  bool inRound_ = false;
};

// No round is loading or being played.
bool RoundIsOver();

// The point of the touch line, in the world, that lies on a tile's path.
Vec2 AimAt(const PathItem& tile);

// Loads a song as its card would, and waits until the start block can be touched.
void LoadSong(Driver& driver, int songId);
// Has the bot clear the way to the start block and touch it.
void StartRound(Driver& driver, Bot& bot);

}  // namespace lanefall::drive
