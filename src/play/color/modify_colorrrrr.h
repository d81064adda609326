#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/tween/keyframes.h"

namespace lanefall::inline engine {
class Graphic;
class ParticleSystem;
class TrailRenderer;
}  // namespace lanefall::inline engine

namespace lanefall::inline play {

// Gives materials, particles and trails the key of a gradient that goes with the scene's colour index:
//
//   <ModifyColorrrrr gradient="0:white 0.3:cyan 0.6:gold 1:pink" particleSystems="Dust"
//   trailRenderers="Tail"/>
//
// Index 0 takes the second key, so the first only counts when it is alone. With `ModifyAlpha` the alpha comes
// from `alphaKeys`. Shared `materials` and the own copies of the graphics in `notShareMaterials` are each
// paired with a list of property names, and `textures` has a main texture of `materials` for each index.
class ModifyColorrrrr : public Component {
 public:
  void SetColor(int index);

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color ColorOf(std::size_t index) const;
  void PaintMaterials(std::size_t index, Color color) const;

  Keyframes<Color> gradient_;
  Keyframes<float> alphaKeys_ = Keyframes<float>::Constant(1);
  bool modifyAlpha_ = false;

  std::vector<MaterialPtr> materials_;
  std::vector<std::string> rendererColoPropertyName_;
  std::vector<TexturePtr> textures_;
  std::vector<Ref<Graphic>> notShareMaterials_;
  std::vector<std::string> notShareMaterialsPropertyName_;
  std::vector<Ref<ParticleSystem>> particleSystems_;
  std::vector<Ref<TrailRenderer>> trailRenderers_;
};

}  // namespace lanefall::inline play
