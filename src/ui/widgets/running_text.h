#pragma once

// Two ways to show a text that is wider than its box. Put a `RectMask` on the box.

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Text;
}

namespace lanefall::inline ui {

// Runs `selfText` to the left without end, with `childText` following as its copy. The box is their parent.
// It starts over when it is enabled and when the text changes, as in a cell that is used again.
class ScrollUIText : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override { running_.reset(); }
  void LateUpdate() override;

 private:
  void Restart();
  void Advance(Node& text, const Node& other) const;

  Ref<Text> selfText_, childText_;
  float speed_ = 50;  // Units a second.
  std::optional<std::string> running_;
  bool canMove_ = false;
  float leftX_ = 0;
};

// Slides the text `graphic` to and fro in this node, `padding` beyond each end.
class ComMarquee : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  Ref<Node> graphic_;
  float padding_ = 0;
  float speed_ = 0;  // Units a frame.
  float direction_ = -1;
  Vec2 restingPosition_{};
};

}  // namespace lanefall::inline ui
