#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace lanefall::inline engine {

// Colours the materials that have the keyword LIT. The one enabled last counts.
//
//   <Light color="#FFE0C0" intensity="1"/>
class Light : public Component {
 public:
  void Configure(Fields& fields) override;

  Color color = kWhite;
  float intensity = 1;

 protected:
  void OnEnable() override;
};

// The scene's fog and light, reached as Shared<RenderSettings>().
struct RenderSettings {
  // What a material fades into by its "_Fog": distant scenery takes on the colour of the sky.
  Color fogColor = kBlack;
  Ref<Light> light;

  // White while no light is enabled.
  Color LightColor() const;
};

}  // namespace lanefall::inline engine
