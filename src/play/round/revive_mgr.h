#pragma once

#include "core/singleton.h"

namespace lanefall::inline play {

// Keeps count, in the player's records, of how revive offers are answered.
class ReviveMgr : public Singleton<ReviveMgr> {
 public:
  // Notes that a revive was taken, for free or for an ad.
  void GetRevive();

  // 1 for a player who takes revives. Changing it starts both counts again; a negative value is ignored.
  int WillRevive() const;
  void SetWillRevive(int will);
  // Revives taken in a row, and offers passed in a row.
  int ClickReviveCount() const;
  void SetClickReviveCount(int count);
  int NotClickReviveCount() const;
  void SetNotClickReviveCount(int count);
};

}  // namespace lanefall::inline play
