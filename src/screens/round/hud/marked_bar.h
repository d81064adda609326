#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lanefall::inline screens {

// A round's progress bar, with the song's stars along it or, in endless mode, its crowns. It stands on the
// node of a `Slider`. The fields `stars` and `crowns` list the marks, whose first child is their earned look.
class MarkedBar : public Component {
 public:
  void SetValue(float value);
  // Shows the marks of the round's mode, each where it is earned.
  void PlaceMarks();
  // Lights the first `count` marks.
  void Light(int count);
  // Shows the second child of each mark that is not lit.
  void PointOutUnearned();

  void Configure(Fields& fields) override;

 private:
  const std::vector<Ref<Node>>& Marks() const { return endless_ ? crowns_ : stars_; }

  std::vector<Ref<Node>> stars_, crowns_;
  bool endless_ = false;
};

}  // namespace lanefall::inline screens
