#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace lanefall::inline screens {

// Switches the coming round between normal and endless mode, and remembers the choice for the song. A song
// without its three stars only gets a tip that says so.
class EndlessButton : public Component {
 public:
  void OnEndlessBtnClick();

 protected:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();
  void ShowTip();

  Tween tipFade_;
};

}  // namespace lanefall::inline screens
