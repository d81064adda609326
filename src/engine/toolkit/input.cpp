/*
 * Turns what the host reports between frames into pointer and key events at one fixed point in the
 * frame. The reporting methods just append to a queue. Once a frame Replay drops the last frame's
 * leftovers, takes the queue over and applies it in order, updating the finger and key lists that
 * the game polls and passing events to the shared PointerRouter.
 */
#include "engine/toolkit/input.h"

#include <cctype>

#include "engine/engine.h"
#include "engine/toolkit/pointer_router.h"

namespace lanefall::inline engine {
namespace {
constexpr std::size_t kUsualReports = 64;
}

bool SameKey(std::string_view a, std::string_view b) {
  // Bytes go in as unsigned char, since std::tolower is undefined for the negative values that a
  // plain char may hold.
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

Input::Input() {
  waiting_.reserve(kUsualReports);
  replaying_.reserve(kUsualReports);
  // A finger that was lifted stays listed until the next replay, so a quick lift and press can
  // take two entries.
  fingers_.reserve(2 * PointerRouter::kMostFingers);
  Engine::Current().On(FramePhase::Input).Bind(this, &Input::Replay);
  Engine::Current().onFocus.Bind(this, &Input::OnFocus);
}

void Input::OnFocus(bool focused) {
  // Goes through the queue like any other report, so the fingers are lifted at the next replay and
  // not at once.
  if (!focused) CancelFingers();
}

void Input::FingerDown(int id, Vec2 position) { waiting_.push_back({Kind::Down, id, position}); }
void Input::FingerMove(int id, Vec2 position) { waiting_.push_back({Kind::Move, id, position}); }
void Input::FingerUp(int id) { waiting_.push_back({Kind::Up, id}); }
void Input::CancelFingers() { waiting_.push_back({Kind::Cancel}); }
void Input::Wheel(Vec2 position, Vec2 notches) { waiting_.push_back({Kind::Wheel, 0, position, notches}); }
void Input::PressKey(std::string_view name) {
  waiting_.push_back({.kind = Kind::Key, .text = std::string(name)});
}
void Input::TypeText(std::string_view utf8) {
  waiting_.push_back({.kind = Kind::Text, .text = std::string(utf8)});
}

bool Input::AnyFingerBegan() const { return std::ranges::any_of(fingers_, &Finger::began); }

bool Input::KeyPressed(std::string_view name) const {
  return std::ranges::any_of(keys_, [&](const std::string& key) { return SameKey(key, name); });
}

void Input::Replay() {
  // Has to come before the reports are applied, so that the began and ended flags left afterwards
  // speak of this frame alone.
  std::erase_if(fingers_, [](const Finger& finger) { return finger.ended; });
  for (Finger& finger : fingers_) finger.began = false;
  keys_.clear();

  // What a handler reports waits for the next frame.
  replaying_.clear();
  // Swapping keeps the storage of both vectors, and a handler that reports something cannot
  // disturb the loop below.
  std::swap(waiting_, replaying_);
  for (const Report& report : replaying_) Apply(report);
  Shared<PointerRouter>().RefreshHovers();
}

void Input::Apply(const Report& report) {
  PointerRouter& router = Shared<PointerRouter>();
  Finger* finger = Held(report.id);
  switch (report.kind) {
    case Kind::Down:
      // The host lost its lifting.
      if (finger) Lift(*finger, false);
      onFingerDown.Raise(fingers_.emplace_back(Finger{report.id, report.position, report.position, true}));
      router.Down(report.id, report.position);
      break;
    case Kind::Move:
      if (!finger) break;
      finger->position = report.position;
      router.Move(report.id, report.position);
      break;
    case Kind::Up:
      if (finger) Lift(*finger, true);
      break;
    case Kind::Cancel:
      for (Finger& each : fingers_) {
        // Skips fingers that were already lifted in this frame, which would otherwise send the
        // router a second Up.
        if (!each.ended) Lift(each, false);
      }
      break;
    case Kind::Wheel:
      router.Wheel(report.position, report.notches);
      break;
    case Kind::Key:
      if (!router.Key(report.text)) onKey.Raise(keys_.emplace_back(report.text));
      break;
    case Kind::Text:
      router.Type(report.text);
      break;
  }
}

void Input::Lift(Finger& finger, bool mayClick) {
  // Set before the router is told, so that a handler that polls already sees the finger as lifted.
  finger.ended = true;
  Shared<PointerRouter>().Up(finger.id, mayClick);
}

Finger* Input::Held(int id) {
  // Ended entries do not count, so Down, Up, Down of one id within a frame makes two entries, and
  // later moves go to the second.
  const auto found = std::ranges::find_if(fingers_, [id](const Finger& f) { return f.id == id && !f.ended; });
  return found == fingers_.end() ? nullptr : &*found;
}

}  // namespace lanefall::inline engine
