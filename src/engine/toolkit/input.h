#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace lanefall::inline engine {

// A finger as the present frame sees it, in pixels from the bottom left of the screen.
struct Finger {
  int id = 0;
  Vec2 position{};
  Vec2 pressPosition{};
  // Both are set when it came and went between two frames.
  bool began = false;
  bool ended = false;
};

// Keys go by the names that the window gives them, such as "A", "F1" or "Space".
inline constexpr std::string_view kKeyBack = "Escape";
inline constexpr std::string_view kKeyReturn = "Return";

// Fingers, the wheel and the keyboard, reached as Shared<Input>().
//
// The host reports what happens at any time. The next frame's input phase replays it in order, as the pointer
// events of pointer.h, and it can be polled for the rest of that frame.
class Input : public Object {
 public:
  Input();

  // For the host. Positions are pixels from the bottom left; the mouse is one more finger.
  void FingerDown(int id, Vec2 position);
  void FingerMove(int id, Vec2 position);
  void FingerUp(int id);
  // Lifts every finger without a click. Losing the focus does this, as it does on a phone.
  void CancelFingers();
  // In notches; y is positive away from the user.
  void Wheel(Vec2 position, Vec2 notches);
  void PressKey(std::string_view name);
  void TypeText(std::string_view utf8);

  // For the game. Those that were lifted in this frame are still listed.
  std::span<const Finger> Fingers() const { return fingers_; }
  bool AnyFinger() const { return !fingers_.empty(); }
  bool AnyFingerBegan() const;
  // Whatever the case of the name. A key that a text box took does not count.
  bool KeyPressed(std::string_view name) const;

  // Raised before the finger reaches what is under it.
  Event<const Finger&> onFingerDown;
  Event<std::string_view> onKey;

 private:
  enum class Kind { Down, Move, Up, Cancel, Wheel, Key, Text };
  struct Report {
    Kind kind;
    int id = 0;
    Vec2 position{};
    Vec2 notches{};
    std::string text;
  };

  void Replay();
  void OnFocus(bool focused);
  void Apply(const Report& report);
  void Lift(Finger& finger, bool mayClick);
  Finger* Held(int id);

  std::vector<Report> waiting_, replaying_;
  std::vector<Finger> fingers_;
  std::vector<std::string> keys_;
};

// Compares the names of keys, whatever their case.
bool SameKey(std::string_view a, std::string_view b);

}  // namespace lanefall::inline engine
