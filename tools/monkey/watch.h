#pragma once

#include <string_view>

namespace lanefall::monkey {

// What must hold whatever the player does, over one launch. Both checks throw an error that says what broke.
class Watch {
 public:
  // No problem has been reported, and no balance is negative.
  static void CheckState();
  // Time stands still for no longer than an ad or the pause page is up, and a round in play moves on
  // with no other screen left open beside it.
  void CheckFrame();

 private:
  static void Limit(int& frames, bool wrong, std::string_view fault);

  int stoppedFrames_ = 0;
  int unpausedFrames_ = 0;
  int stalledFrames_ = 0;
  int overlapFrames_ = 0;
  double fieldTime_ = 0;
};

}  // namespace lanefall::monkey
