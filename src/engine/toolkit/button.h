#pragma once

#include "engine/toolkit/control.h"

namespace lanefall::inline engine {

//   okBtn->onClick.Bind(this, &ConfirmWnd::OnOkBtnClick);
class Button : public Control {
 public:
  Event<> onClick;
  // Keeps it out of `ControlEvents::onClick`, and so without the click sound.
  bool silent = false;

  // Does what a tap does, if the button answers.
  void Click();

  void Configure(Fields& fields) override;
  void OnPointerClick(const PointerEvent&) override { Click(); }
};

}  // namespace lanefall::inline engine
