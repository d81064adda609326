#include "drive/driver.h"

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "drive/sight.h"
#include "engine/base/clock.h"
#include "engine/base/workers.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface.h"
#include "engine/toolkit/input.h"
#include "engine/toolkit/inspect.h"
#include "platform/local/house_ad_screen.h"

namespace lanefall::drive {
namespace {

// Apart from the numbers that scripts give their fingers.
constexpr int kOwnFinger = 1000;

Vec2 ScreenSizeOf(const Settings& settings) {
  const ScreenPixels pixels = settings.screen.value_or(*RepeatableSettings().screen);
  return Vec2(pixels.width, pixels.height);
}

// Waits for a frame's length of real time, or until nothing is busy.
void GiveRealTime(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (BusyScope::Any() && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

// The bot's manner follows the game's seed, so that a run plays the same way each time.
Driver::Driver(const Settings& settings)
    : game_(settings, ScreenSizeOf(settings)), bot_(settings.seed.value_or(1)) {}

Driver::~Driver() = default;

void Driver::Frame(double seconds) {
  // A request is busy until a frame takes its answer, so a frame of an hour must not wait for it.
  if (BusyScope::Any()) GiveRealTime(std::min<double>(seconds, Clock::kLongestFrame));
  game_.RunFrame(seconds);
  if (holdingReward_) TakeHeldReward();
}

void Driver::HoldReward() {
  holdingReward_ = true;
  heldReward_ = nullptr;
  TakeHeldReward();
}

// A card comes up within a frame and counts down from the next, so it is taken before it can pay.
void Driver::TakeHeldReward() {
  HouseAdScreen& screen = Shared<HouseAdScreen>();
  const HouseAdScreen::Ad* card = screen.Card();
  if (!card || card->format != AdFormat::Rewarded || !card->onWatched) return;
  heldReward_ = screen.TakeReward();
  holdingReward_ = false;
}

// It is kept, so that a further give repeats the report, as a network may.
bool Driver::GiveReward() {
  if (!heldReward_) return false;
  const std::function<void()> reward = heldReward_;
  reward();
  return true;
}

void Driver::Step(double seconds) {
  for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0; --frames) Frame();
}

bool Driver::StepUntil(const std::function<bool()>& condition, double limit) {
  for (long frames = std::lround(limit / kFrame); !condition(); --frames) {
    if (frames == 0) return false;
    Frame();
  }
  return true;
}

Node& Driver::UntilShown(std::string_view path) {
  if (!StepUntil([&] { return FindShown(path); }))
    throw std::runtime_error(fmt::format("{} was never shown", path));
  return *FindShown(path);
}

void Driver::Tap(std::string_view path) {
  const Node* node = FindShown(path);
  if (!node) throw std::runtime_error(fmt::format("{} is not shown", path));
  Tap(*node);
}

void Driver::Tap(const Node& node) {
  const std::optional<Rect> rect = VisibleRect(node);
  if (!rect) throw std::runtime_error(node.Path() + " is not shown");
  TapAt(rect->Center());
}

void Driver::TapAt(Vec2 world) {
  Shared<Input>().FingerDown(kOwnFinger, world);
  Frame();
  Shared<Input>().FingerUp(kOwnFinger);
  Frame();
}

void Driver::Swipe(Vec2 from, Vec2 to, double seconds) {
  Shared<Input>().FingerDown(kOwnFinger, from);
  Frame();
  const long frames = std::max(1L, std::lround(seconds / kFrame));
  for (long frame = 1; frame <= frames; ++frame) {
    Shared<Input>().FingerMove(kOwnFinger, Lerp(from, to, static_cast<float>(frame) / frames));
    Frame();
  }
  Shared<Input>().FingerUp(kOwnFinger);
  Frame();
}

void Driver::Play(double seconds) {
  for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0; --frames) {
    bot_.Act();
    Frame();
    if (RoundIsOver()) break;
  }
  bot_.LiftTaps();
}

Surface& Driver::Screen() {
  if (!surface_) surface_ = Surface::OpenOffscreen();
  return *surface_;
}

void Driver::Shot(const std::filesystem::path& png) { Screen().Capture(Shared<DrawList>()).Save(png); }

}  // namespace lanefall::drive
