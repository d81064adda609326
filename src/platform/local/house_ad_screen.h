#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ad_mediation.h"

namespace lanefall::inline platform {

// What the house ads have on screen, reached as Shared<HouseAdScreen>(). The local ad clients put things on
// it; a view draws it anew on `onChanged` and passes the player's taps back.
class HouseAdScreen : public Object {
 public:
  struct Ad {
    AdFormat format;
    // It cannot be closed until these have passed.
    double seconds;
    std::function<void()> onClicked;
    std::function<void()> onClosed;
    std::function<void()> onWatched{};
  };

  HouseAdScreen();

  // The full-screen card. `Present` answers false while there is one already.
  bool Present(Ad ad);
  const Ad* Card() const { return card_ ? &*card_ : nullptr; }
  double SecondsLeft() const { return secondsLeft_; }
  void Click();
  void Close();
  // Takes the reward of the card on screen, which its count-down then no longer reports: whoever calls what
  // this returns reports it, later or more than once, as a network may after the close. Null without a card.
  std::function<void()> TakeReward();

  bool HasBanner() const { return hasBanner_; }
  void SetBanner(bool shown);

  void AskConsent(std::function<void(bool given)> answer);
  bool IsAskingConsent() const { return consentAnswer_ != nullptr; }
  void AnswerConsent(bool given);

  // The text of the client's test view; empty while that is closed.
  const std::string& TestView() const { return testView_; }
  void SetTestView(std::string text);

  Event<> onChanged;

 private:
  void CountDown();

  std::optional<Ad> card_;
  double secondsLeft_ = 0;
  bool hasBanner_ = false;
  std::function<void(bool)> consentAnswer_;
  std::string testView_;
};

}  // namespace lanefall::inline platform
