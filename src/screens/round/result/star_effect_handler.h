#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace lanefall::inline engine {
class CanvasGroup;
class HorizontalLayout;
}  // namespace lanefall::inline engine

namespace lanefall::inline screens {

// A short show of the round's stars. Fields: `hLayoutGroup`, their row; `objList`, a burst for each;
// `obj2List`, their pictures.
class StarEffectHandler : public Component {
 public:
  // Does nothing once three stars have been shown.
  void ShowEffect();
  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { elapsed_.reset(); }

 private:
  // The show, so many seconds into it; it ends by itself.
  void ShowStar(float elapsed);

  Ref<HorizontalLayout> row_;
  std::vector<Ref<Node>> bursts_;
  std::vector<Ref<CanvasGroup>> pictures_;
  int stars_ = 0;
  // Seconds into the show, while it lasts.
  std::optional<float> elapsed_;
};

}  // namespace lanefall::inline screens
