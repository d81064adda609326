#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline ui {

// Shows its node `turnOn` or its node `turnOff`.
class Switcher : public Component {
 public:
  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override { SetIsOn(isOn_); }

 private:
  Ref<Node> turnOn_, turnOff_;
  bool isOn_ = true;
};

}  // namespace lanefall::inline ui
