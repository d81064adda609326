/*
 * Keeps what the house ads show and hands the player's taps to the callbacks of whoever put it
 * there. The count-down runs in each frame but raises `onChanged` only when it ends, so a view
 * that shows the seconds has to read `SecondsLeft` itself.
 */
#include "platform/local/house_ad_screen.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/engine.h"

namespace lanefall::inline platform {

HouseAdScreen::HouseAdScreen() {
  Engine::Current().On(FramePhase::Begin).Bind(this, &HouseAdScreen::CountDown);
}

bool HouseAdScreen::Present(Ad ad) {
  if (card_) return false;
  secondsLeft_ = ad.seconds;
  card_ = std::move(ad);
  onChanged();
  return true;
}

// Time in the background is not time watched.
void HouseAdScreen::CountDown() {
  if (!card_ || secondsLeft_ <= 0 || Engine::Current().Paused()) return;
  // One frame counts for at most `kLongestFrame`, so a long stall does not use up the wait.
  secondsLeft_ -= std::min(Shared<Clock>().UnscaledDeltaTime(), Clock::kLongestFrame);
  if (secondsLeft_ > 0) return;
  if (card_->onWatched) card_->onWatched();
  onChanged();
}

void HouseAdScreen::Click() {
  if (card_) card_->onClicked();
}

void HouseAdScreen::Close() {
  if (!card_ || secondsLeft_ > 0) return;
  // The card is gone before the callbacks run, so `onClosed` can already present the next one.
  const Ad closed = *std::exchange(card_, std::nullopt);
  onChanged();
  closed.onClosed();
}

std::function<void()> HouseAdScreen::TakeReward() {
  return card_ ? std::exchange(card_->onWatched, nullptr) : nullptr;
}

void HouseAdScreen::SetBanner(bool shown) {
  if (std::exchange(hasBanner_, shown) != shown) onChanged();
}

void HouseAdScreen::AskConsent(std::function<void(bool)> answer) {
  consentAnswer_ = std::move(answer);
  onChanged();
}

void HouseAdScreen::AnswerConsent(bool given) {
  const auto answer = std::exchange(consentAnswer_, nullptr);
  onChanged();
  if (answer) answer(given);
}

void HouseAdScreen::SetTestView(std::string text) {
  testView_ = std::move(text);
  onChanged();
}

}  // namespace lanefall::inline platform
