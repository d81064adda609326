#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace lanefall::inline engine {

// Says how the canvases that name it are seen. The game is flat, so a camera has no lens: it can hide layers,
// shift the picture, and send it into a texture.
//
//   <Camera main="true" background="ink" cullingMask="-1"/>
class Camera : public Component {
 public:
  // The enabled main camera, if there is one. Its background is what the screen is cleared to.
  static Camera* Main();

  // Whether it shows a layer, numbered 0 to 31.
  bool Sees(int layer) const { return IsActiveAndEnabled() && (cullingMask >> layer & 1); }

  void Configure(Fields& fields) override;

  Color backgroundColor = kBlack;
  // A bit for each layer.
  int cullingMask = -1;
  // Shifts what is drawn, in pixels, and leaves touches where they are: for a shake.
  Vec2 offset{};
  // A `Texture::Target` that takes the picture in place of the screen.
  TexturePtr targetTexture;

 protected:
  void OnEnable() override;

 private:
  bool main_ = false;
};

}  // namespace lanefall::inline engine
