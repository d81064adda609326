/*
 * Enabling a Light writes it into the shared RenderSettings, whose colour is worked out afresh on
 * each call, so changes to the light show at once.
 */
#include "engine/render/lighting.h"

#include "engine/base/registry.h"
#include "engine/scene/fields.h"

namespace lanefall::inline engine {

LANEFALL_COMPONENT(Light);

void Light::Configure(Fields& fields) {
  fields.Read("color", color);
  fields.Read("intensity", intensity);
}

void Light::OnEnable() { Shared<RenderSettings>().light = this; }

Color RenderSettings::LightColor() const {
  // A light that has since been disabled may still be set here.
  if (!light || !light->IsActiveAndEnabled()) return kWhite;
  return (light->color * light->intensity).WithAlpha(1);
}

}  // namespace lanefall::inline engine
