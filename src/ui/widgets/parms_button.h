#pragma once

#include <string>

#include "engine/toolkit/button.h"

namespace lanefall::inline ui {

// A button that also reports a fixed text with every click, even while it is not interactable.
class ParmsButton : public Button {
 public:
  std::string parameter;
  Event<const std::string&> onStrClick;

  void Configure(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace lanefall::inline ui
