#pragma once

#include <vector>

#include "engine/toolkit/role.h"

namespace lanefall::inline engine {

class Camera;
class DrawList;
class Graphic;
struct PointerEvent;

// Sees the tree as the player does: what is in front, what is clipped and what has faded. Reached as
// Shared<CanvasStack>(). It lays the tree out and fills Shared<DrawList>() every frame.
class CanvasStack : public Object {
 public:
  CanvasStack();

  // The topmost node that takes a touch at this point of the screen: that finger's touch, or with none, one
  // that would come down there.
  Node* HitTest(Vec2 screenPoint, const PointerEvent* finger = nullptr);
  void Draw(DrawList& list);

 private:
  static constexpr int kNoMask = -1;

  // What a node inherits from those above it.
  struct Context {
    int layer = 0;
    int order = 0;
    float alpha = 1;
    float pixelsPerUnit = 1;
    Rect clip;
    int mask = kNoMask;
    const Camera* camera = nullptr;
    bool touchable = true;
    // The sinking of pressed controls: a scale about the world's origin, then a shift.
    float sink = 1;
    Vec2 sinkShift{};

    Affine ToWorld(const Node& node) const;
  };
  // A graphic, or with none a touch area.
  struct Item {
    Node* node;
    Graphic* graphic;
    float reach;
    int sequence;
    Context context;
  };
  // The graphic of a `Mask`.
  struct Stencil {
    Graphic* shape;
    Context context;
  };
  enum class Purpose { Drawing, Touching };

  void Gather(Purpose purpose);
  void Visit(Node& node, Context context, Purpose purpose);
  bool Inherit(const Node& node, Context& context) const;
  void AddItems(Node& node, const Context& context, Purpose purpose);
  bool Hits(const Item& item, Vec2 screenPoint, const PointerEvent* finger) const;
  void SwitchMask(DrawList& list, int& current, int wanted);

  Rect screen_;
  std::vector<Item> items_;
  std::vector<Stencil> stencils_;
};

}  // namespace lanefall::inline engine
