#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lanefall::inline engine {
class Image;
}
namespace lanefall::inline core {
struct SkinData;
}

namespace lanefall::inline play {

// Paints the lanes' `images` in the colour of the round's skin, or of the one that the shop previews. The
// colour is opaque: fade them with a `CanvasGroup`.
class GameRoadChange : public Component {
 public:
  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPreviewSkinChanged();
  void Paint(const SkinData* skin) const;

  std::vector<Ref<Image>> roadImages_;
};

}  // namespace lanefall::inline play
