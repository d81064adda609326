#pragma once

namespace lanefall::inline ui {

// A window's options, as in `mWindowStyle = WindowStyle::HideResources | WindowStyle::InRootLayer`.
class WindowStyle {
 public:
  enum Bits : int {
    KeepOriginal = 1,   // the shared resource bar goes above the window, shown or not
    ShowResources = 2,  // it goes above the window and is shown
    Background = 4,
    Return = 8,
    MainMenu = 16,
    CullingMask = 32,    // closing restores what the UI camera drew when the window opened
    HideResources = 64,  // the shared resource bar is hidden
    InRootLayer = 128,   // the window covers the whole screen, not only the safe area
    BackgroundBlur = 256,
    HideProfile = 512,
    IgnoreBlur = 1024,
  };

  constexpr WindowStyle(int bits = 0) : option_(bits) {}

  constexpr bool Contains(int bits) const { return (option_ & bits) != 0; }
  constexpr bool IsEmpty() const { return option_ == 0; }
  constexpr void Clear() { option_ = 0; }
  constexpr WindowStyle operator+(int bits) const { return option_ | bits; }
  constexpr WindowStyle operator-(int bits) const { return option_ & ~bits; }
  bool operator==(const WindowStyle&) const = default;

 private:
  int option_;
};

}  // namespace lanefall::inline ui
