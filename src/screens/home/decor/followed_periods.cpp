/*
 * One endless routine compares each added piece's active flag with its `runs` answer and corrects
 * it on a mismatch.
 */
#include "screens/home/decor/followed_periods.h"

namespace lanefall::inline screens {
namespace {

constexpr double kFollowSeconds = 1;

}  // namespace

void FollowedPeriods::Add(Ref<Node> piece, std::function<bool()> runs, std::function<void()> show) {
  pieces_.push_back({std::move(piece), std::move(runs), std::move(show)});
}

Routine FollowedPeriods::Follow() {
  for (;;) {
    for (const Piece& piece : pieces_) {
      if (!piece.node) continue;
      const bool runs = piece.runs();
      if (piece.node->ActiveSelf() == runs) continue;
      // `show` is called for a change either way, so it must also hide the piece.
      if (piece.show) {
        piece.show();
      } else {
        piece.node->SetActive(runs);
      }
    }
    co_await Seconds(kFollowSeconds);
  }
}

}  // namespace lanefall::inline screens
