#pragma once

#include <array>

#include "engine/toolkit/pointer.h"

namespace lanefall::inline engine {

// Turns what the fingers do into the events of pointer.h, and knows who has the keyboard. `Input` drives it.
class PointerRouter {
 public:
  static constexpr int kMostFingers = 10;

  PointerRouter();

  void Down(int id, Vec2 position);
  void Move(int id, Vec2 position);
  void Up(int id, bool mayClick);
  // Things move under fingers that rest.
  void RefreshHovers();
  void Wheel(Vec2 position, Vec2 notches);

  Node* Selected() const { return selected_.Get(); }
  void Select(Node* node);
  void Type(std::string_view utf8);
  bool Key(std::string_view name);

 private:
  struct Pointer {
    bool held = false;
    PointerEvent event;
    Ref<Node> pressHit, pressed, dragged;
    std::vector<Ref<Node>> hovered;
  };

  Pointer* Held(int id);
  static void Hover(Pointer& pointer, Node* hit);
  static void TryBeginDrag(Pointer& pointer);

  std::array<Pointer, kMostFingers> pointers_;
  Ref<Node> selected_;
};

}  // namespace lanefall::inline engine
