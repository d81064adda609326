/*
 * Applies the colour of the scene's current index to materials, particle systems and trails.
 * OnCreate first gives the unshared graphics their own materials; OnEnable then paints the current
 * index and listens for changes until OnDisable. SetColor does the painting: ColorOf picks the
 * colour from the gradient's keys, and PaintMaterials handles materials and textures.
 */
#include "play/color/modify_colorrrrr.h"

#include "engine/toolkit/particles/particle_system.h"
#include "engine/toolkit/particles/trail_renderer.h"
#include "play/color/color_controller.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(ModifyColorrrrr);

void ModifyColorrrrr::Configure(Fields& fields) {
  fields.Read("gradient", gradient_);
  fields.Read("alphaKeys", alphaKeys_);
  fields.Read("ModifyAlpha", modifyAlpha_);
  fields.Read("materials", materials_);
  fields.Read("rendererColoPropertyName", rendererColoPropertyName_);
  fields.Read("textures", textures_);
  fields.Read("notShareMaterials", notShareMaterials_);
  fields.Read("notShareMaterialsPropertyName", notShareMaterialsPropertyName_);
  fields.Read("particleSystems", particleSystems_);
  fields.Read("trailRenderers", trailRenderers_);
  // PaintMaterials uses the entries without a null check, so empty ones are dropped here.
  std::erase(materials_, nullptr);
}

void ModifyColorrrrr::OnCreate() {
  for (const Ref<Graphic>& graphic : notShareMaterials_) {
    // A copy keeps the colour from reaching other graphics with the same material. A graphic
    // without one gets a new material, so PaintMaterials has something to write to.
    graphic->SetMaterial(graphic->GetMaterial() ? graphic->GetMaterial()->Copy() : Material::Create());
  }
}

void ModifyColorrrrr::OnEnable() {
  ColorController* controller = ColorController::Instance();
  if (!controller) return;
  // Changes made while this was disabled went unheard, so the current index is painted before
  // listening.
  SetColor(controller->CurrentColorId());
  controller->OnColorChanged.Bind(this, &ModifyColorrrrr::SetColor);
}

void ModifyColorrrrr::OnDisable() {
  if (ColorController* controller = ColorController::Instance()) controller->OnColorChanged.Unbind(this);
}

void ModifyColorrrrr::SetColor(int index) {
  // An index without a key leaves everything as it was.
  if (index < 0 || index >= std::ssize(gradient_.keys)) return;
  const Color color = ColorOf(index);
  PaintMaterials(index, color);
  for (const Ref<ParticleSystem>& particles : particleSystems_) {
    if (particles) particles->startColor = {color, color};
  }
  for (const Ref<TrailRenderer>& trail : trailRenderers_) {
    if (!trail) continue;
    trail->startColor = color;
    // The tail fades out in its own hue.
    trail->endColor = color.WithAlpha(0);
  }
}

Color ModifyColorrrrr::ColorOf(std::size_t index) const {
  const std::size_t next = index + 1;
  // With the keys white, cyan, gold and pink, index 0 gives cyan, 1 gold, 2 pink, and 3 has no
  // next key and stays at pink. The alpha instead falls back to its first key, so a single alpha
  // key serves every index.
  const Color color = gradient_.keys[next < gradient_.keys.size() ? next : index].value;
  return modifyAlpha_ ? color.WithAlpha(alphaKeys_.keys[next < alphaKeys_.keys.size() ? next : 0].value)
                      : color;
}

void ModifyColorrrrr::PaintMaterials(std::size_t index, Color color) const {
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    if (i < rendererColoPropertyName_.size()) materials_[i]->SetColor(rendererColoPropertyName_[i], color);
    // The texture goes by the colour index, not the material's place: index 2 puts textures_[2] on
    // every material in the list. An index past the textures keeps the old one.
    if (index < textures_.size()) materials_[i]->SetTexture(Material::kMainTexture, textures_[index]);
  }
  // Graphics and names pair up by place; the longer list's surplus is ignored.
  for (std::size_t i = 0; i < std::min(notShareMaterials_.size(), notShareMaterialsPropertyName_.size());
       ++i) {
    if (const Ref<Graphic>& graphic = notShareMaterials_[i]) {
      graphic->GetMaterial()->SetColor(notShareMaterialsPropertyName_[i], color);
    }
  }
}

}  // namespace lanefall::inline play
