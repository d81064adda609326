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

  // The node that has the keyboard, in the life in which it was given it: one that a pool or a list hides
  // and hands out again, or that was hidden when it was given it, has it no more.
  Node* Selected() const { return selected_.Get(); }
  void Select(Node* node);
  void Type(std::string_view utf8);
  bool Key(std::string_view name);

 private:
  // A node in the life in which a finger or the keyboard found it. A pool or a list may hide a node under a
  // resting finger and hand it out again for something else: the finger is not on that.
  class Touched {
   public:
    Touched() = default;
    Touched(Node* node) : node_(node), life_(node ? node->Life() : 0) {}
    Node* Get() const;
    bool operator==(const Node* node) const { return Get() == node; }

   private:
    Ref<Node> node_;
    int life_ = 0;
  };

  struct Pointer {
    bool held = false;
    PointerEvent event;
    Touched pressHit, pressed, dragged;
    std::vector<Touched> hovered;
  };

  Pointer* Held(int id);
  static void Hover(Pointer& pointer, Node* hit);
  static void TryBeginDrag(Pointer& pointer);

  std::array<Pointer, kMostFingers> pointers_;
  Touched selected_;
};

}  // namespace lanefall::inline engine
