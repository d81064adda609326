#pragma once

#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Image;
}

namespace lanefall::inline play {

// A red mark for a lane, the root of the pooled template "GameDeathItem". It is idle until `Init`.
class PathDeathItem : public Component {
 public:
  enum class DeathType {
    Fatal = 0,     // blinks, and then takes the last life
    Warning = 1,   // only blinks
    Trailing = 2,  // fades as it falls with its target
  };

  void Init(DeathType type);

  Ref<Node> target;

  void Configure(Fields& fields) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  Routine Blink();

  Ref<Image> image_;
  DeathType type_ = DeathType::Warning;
  float fadeSpeed_ = 0.25f, liveTime_ = 1;
};

}  // namespace lanefall::inline play
