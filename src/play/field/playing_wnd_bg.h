#pragma once

#include "engine/toolkit/button.h"

namespace lanefall::inline play {

// The button of the play field's background, which takes the touches that no tile does and tells where they
// were.
class PlayingWndBg : public Button {
 public:
  Event<const PointerEvent&> OnVectorClick;

  void OnPointerClick(const PointerEvent& event) override;
  void Configure(Fields& fields) override;

 private:
  // Fingers rest on the background between notes, and keep handles to it. Holding one from the start keeps
  // the first of them, in the middle of a song, from allocating what handles share.
  Ref<Node> self_;
};

}  // namespace lanefall::inline play
