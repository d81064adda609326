/*
 * Turns a note's kind and length into points, without keeping any state: NotePoints looks up the
 * kind, HitPoints chooses the rule and doubles a perfect hit.
 */
#include "play/round/scoring.h"

#include <algorithm>
#include <cmath>

namespace lanefall::inline play {

int HoldPoints(double heldSeconds) {
  constexpr int kLeast = 3, kMost = 9, kPerStep = 2;
  constexpr double kFreeSeconds = 0.5, kStepSeconds = 0.2;
  // 0.7 - 0.5 is a hair under 0.2.
  constexpr double kRounding = 1e-6;
  // Counts whole steps: 0.7 seconds makes 1 step and 5 points, 1.1 makes 3 and the full 9.
  const double steps = std::floor(std::max(0.0, heldSeconds - kFreeSeconds) / kStepSeconds + kRounding);
  return static_cast<int>(std::min<double>(kMost, kLeast + kPerStep * steps));
}

int HitPoints(ItemType kind, double heldSeconds, bool perfect) {
  const int points = kind == ItemType::click ? 1 : kind == ItemType::press ? HoldPoints(heldSeconds) : 0;
  return perfect ? 2 * points : points;
}

int NotePoints(const NoteData& note, bool perfect) {
  const ItemData* kind = ItemDataManager::Instance().GetItem(note.Id);
  // HoldPoints wants seconds, hence the factor. A note whose kind is not found pays 0.
  return kind ? HitPoints(kind->Type, (note.EndTime - note.StartTime) * 0.001, perfect) : 0;
}

}  // namespace lanefall::inline play
