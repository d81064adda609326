/*
 * Gives the toolkit tests an engine of their own, a scene built from markup, and helpers that play
 * a finger frame by frame. Nothing moves on by itself: time passes only when a test runs frames.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/toolkit/input.h"

namespace lanefall {

// A screen of 1000 × 1000 pixels, on which a unit is a pixel.
class ToolkitTest : public testing::Test {
 protected:
  // A test that provokes a problem on purpose has to clear the list before it ends.
  void TearDown() override { EXPECT_THAT(Shared<Problems>().All(), testing::IsEmpty()); }

  void Show(const std::string& xml) {
    // The extra node around the markup lets a test list several siblings.
    root = Instantiate(Shared<TemplateLibrary>().Parse("<Node>" + xml + "</Node>"), nullptr);
    Step();
  }
  template <class T>
  T& Get(std::string_view path) {
    return root->Get<T>(path);
  }
  Rect RectOf(std::string_view path) { return root->Get(path).WorldRect(); }

  void Step(int frames = 1) {
    while (frames-- > 0) engine.RunFrame(1.0 / 60);
  }
  void Tap(Vec2 point) {
    input.FingerDown(0, point);
    input.FingerUp(0);
    Step();
  }
  void Tap(std::string_view path) { Tap(RectOf(path).Center()); }
  // Leaves the finger down.
  void Drag(Vec2 from, Vec2 by, int frames = 5) {
    input.FingerDown(0, from);
    for (int frame = 1; frame <= frames; ++frame) {
      // The first move falls in the same frame as the press, and the last one lands exactly on
      // `from + by`.
      input.FingerMove(0, from + by * static_cast<float>(frame) / static_cast<float>(frames));
      Step();
    }
  }
  void Lift(int framesAfter = 1) {
    input.FingerUp(0);
    Step(framesAfter);
  }

  // Members are built in this order, so the engine exists before the input is asked for.
  Engine engine{{1000, 1000}};
  Input& input = Shared<Input>();
  Object owner;
  Ref<Node> root;
};

MATCHER_P4(IsRect, x, y, width, height, "") {
  *result_listener << arg.min.x << ' ' << arg.min.y << ' ' << arg.Width() << ' ' << arg.Height();
  // Compares the lower left corner and the size, each to within 0.01.
  return Length(arg.min - Vec2(x, y)) < 0.01f && Length(arg.Size() - Vec2(width, height)) < 0.01f;
}

}  // namespace lanefall
