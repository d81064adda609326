#pragma once

// The components that count the blind box's times down. Templates carry them.

#include "engine/scene/component.h"

namespace lanefall::inline engine {
class Text;
}

namespace lanefall::inline screens {

// Shows the time to midnight in `clockText`, and with `refresh` has the new day's songs drawn then.
class DailyBlindBoxClock : public Component {
 public:
  void RefreshText();
  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override { RefreshText(); }
  void Update() override { RefreshText(); }

 private:
  Ref<Text> clockText_;
  bool refresh_ = true;
};

// The round screen's mark of doubled coins (the piece `DoubleGoldPanel`): with a count-down during the box's
// period, without one for the coin prop. It hides itself when coins are not doubled.
class DoubleGoldWnd : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void ShowCountDown(bool shown);

  Ref<Text> countDownTime_;
  Ref<Node> bg_;
};

// The notice of the double-coin period on other screens (the piece `DoubleCoinNotice`). Its owner shows it;
// it hides itself when the period ends. Its count-down moves on once a second.
class DailyBlindBoxCountDownPopWndList : public Component {
 public:
  // Moves the count-down on to this second, and answers its text, "mm:ss". It is read from the period's
  // stored start rather than counted from the notice's own, so that it tells the truth after a restart or a
  // pause.
  std::string OnDailyDownBoxCountDown();

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  Ref<Text> countDownText_;
  float timer_ = 0;
};

}  // namespace lanefall::inline screens
