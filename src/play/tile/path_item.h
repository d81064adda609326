#pragma once

#include <span>
#include <vector>

#include "core/tables/note_data.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "play/pool/i_poolable.h"
#include "play/turning/turning_path.h"

namespace lanefall::inline play {

struct FieldStretch;
class HoldFill;
class PathDeathItem;
class PointLineHandler;
class TileJudge;
class TileLook;
class TileRevive;
class VagueArea;

// A note tile: one row of the chart, falling down its lane. It is the root of the pooled template "GameItem".
//
// The play field gives the node its lane, its width and its place, and calls `Init`. The node is anchored to
// the bottom of the lane by its own bottom edge, and deactivates itself once it has left the screen.
//
// This class holds what the tile is and how far it has got. The work is done by the components beside it:
// `TileFall`, `TileJudge`, `HoldFill`, `TileLook` and `TileRevive`.
class PathItem : public Component, public IPoolable {
 public:
  enum class ClickType {
    Init,           // untouched
    Pressing,       // a hold that is being held
    NofullPressed,  // a hold that was let go early
    FullPressed,    // tapped, held to its end, or closed
  };
  enum class PressType {
    None,   // a tap
    Press,  // a hold whose fill grows over it
    Push,   // a hold that the finger wears down
  };

  // Every tile between its `Init` and its leaving the screen, oldest first.
  static std::span<const Ref<PathItem>> OnField();

  // `index` is the lane, 0 to 3. The note is copied, so mark the last one before this.
  void Init(int index, const ItemData& kind, const NoteData& note);

  bool IsHold() const { return itemData && itemData->Type == ItemType::press; }
  bool IsTurning() const { return IsHold() && noteData.isTurning(); }
  bool Untouched() const { return pressState == ClickType::Init; }
  bool Held() const { return pressState == ClickType::Pressing; }

  // In canvas units; `Y` is the bottom edge above the bottom of the lane.
  float Y() const { return GetNode().AnchoredPosition().y; }
  float Width() const { return GetNode().Size().x; }
  float Height() const { return GetNode().Size().y; }
  // How far above the bottom edge the pass line is measured.
  float GetPassLineOffset() const;
  // The extra height that this lane's touches are allowed, for the time that they take to arrive.
  float DelayOffset() const;
  // How far above the bottom edge a point of the screen lies.
  float HeightOver(Vec2 screenPoint) const;

  // The shape of a turning hold; a straight strip for any other tile.
  const TurningPath& Path() const { return path_; }
  // The middle of the strip at the lane's height `y`, from the middle of the tile's own lane; -1 off the
  // tile.
  float CheckMovePos(float y) const;
  // How much of a hold, from its bottom, the press has used up.
  float PressedLength() const;

  // Shows a hold's points, unless it was let go early.
  void ShowText(std::string_view text);
  // Ends a held hold at once as done. It pays nothing: `TileJudge::LetGoForRollback` pays it first.
  void Close();
  // Flashes a missed tile after the roll-back, and then takes the last life. `time` is the song time from
  // which a revive will go on.
  void EndTween(float time);
  // Shows the revive offer on a missed tile.
  void OnShowRevive(bool show);

  // Has a follower keep to this tile until it is touched, missed or gone.
  void SetDeathFollow(PathDeathItem& follower);
  void RemoveDeathFollow();

  TileJudge& Judge() const { return *judge_; }
  HoldFill& Fill() const { return *fill_; }
  TileLook& Look() const { return *look_; }
  TileRevive& Revive() const { return *revive_; }
  VagueArea& Area() const { return *area_; }

  NoteData noteData;
  const ItemData* itemData = nullptr;
  int roadIndex = 0;
  ClickType pressState = ClickType::Init;
  PressType pressType = PressType::None;
  // The lanes are rolling back, and touches are ignored.
  bool rolling = false;
  // The song time at which the tile passed the pass line, 0 until then, and its `Y` at that time.
  double passTouchLineTime = 0;
  float passTouchLinePos = 0;
  // For how many seconds a hold was held; set at its release.
  double pressTime = 0;

  // Dresses the tile at the end of `Init` and whenever a hold changes its length.
  Ref<PointLineHandler> pLineHandler;

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void TakeShape();
  void Stretch(const FieldStretch& stretch);

  Ref<TileJudge> judge_;
  Ref<HoldFill> fill_;
  Ref<TileLook> look_;
  Ref<TileRevive> revive_;
  Ref<VagueArea> area_;
  TurningPath path_;
  std::vector<Ref<PathDeathItem>> deathFollowList_;
};

}  // namespace lanefall::inline play
