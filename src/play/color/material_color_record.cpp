/*
 * Collects the graphics of a branch, one for each distinct material, and rewrites the colours of
 * those materials on request. OnStart runs JoinGroup, which waits for the scene's ColorController,
 * gathers the graphics and then registers the record or its particle system under the group's id.
 * The public colour methods all go through Modify, which reads a material's colour, changes it and
 * writes it back; the blends reach it through Blend. Until JoinGroup has gathered the graphics,
 * these methods have nothing to work on.
 */
#include "play/color/material_color_record.h"

#include "engine/scene/fields.h"
#include "engine/toolkit/particles/particle_system.h"
#include "play/color/color_controller.h"
#include "ui/extensions.h"

namespace lanefall::inline play {

LANEFALL_COMPONENT(MaterialColorRecord);

void MaterialColorRecord::Configure(Fields& fields) {
  fields.Read("colorChangeId", colorChangeId_);
  fields.Read("isParticleSystem", isParticleSystem_);
  fields.Read("materialIndex", materialIndex_);
  fields.Read("halfRate", halfRate_);
  particles_ = GetNode().GetComponent<ParticleSystem>();
}

Routine MaterialColorRecord::JoinGroup() {
  // The controller may be created after this component starts, so the routine waits for it instead
  // of giving up.
  co_await Until([] { return ColorController::Instance() != nullptr; });
  // Gathered before the id is checked, so a record without a group can still be coloured by direct
  // calls.
  GetAllRenderersMaterial();
  if (colorChangeId_.empty()) co_return;
  if (!isParticleSystem_) {
    ColorController::Instance()->AddColorChanger(colorChangeId_, *this);
  } else if (particles_) {
    ColorController::Instance()->AddParticleSystemChanger(colorChangeId_, *particles_);
  }
}

void MaterialColorRecord::OnDestroy() {
  // The controller may be gone before this component, and then there is no group left to leave.
  ColorController* controller = ColorController::Instance();
  if (!controller || colorChangeId_.empty()) return;
  // This also runs for a record that joined with its particles, or that was destroyed while
  // JoinGroup still waited.
  controller->RemoveColorChanger(colorChangeId_, *this);
  if (isParticleSystem_ && particles_) controller->RemoveParticleSystemChanger(colorChangeId_, *particles_);
}

// A material that two graphics share must not be blended twice.
void MaterialColorRecord::GetAllRenderersMaterial() {
  for (Graphic* graphic : GetNode().GetComponentsInChildren<Graphic>()) {
    const auto sharesMaterial = [graphic](const Ref<Graphic>& other) {
      return other->GetMaterial() == graphic->GetMaterial();
    };
    // The first active graphic with a material stands for the later ones that share it. Inactive
    // graphics are passed over first, so one of them can't take the place of an active one.
    if (graphic->GetNode().ActiveInHierarchy() && std::ranges::none_of(allRenderers_, sharesMaterial)) {
      allRenderers_.emplace_back(graphic);
    }
  }
}

// The change gets the material's present colour and returns the new one, so each material is
// worked out from its own value, alpha included.
template <class Change>
void MaterialColorRecord::Modify(std::string_view property, Change change) {
  for (const Ref<Graphic>& graphic : allRenderers_) {
    for (const MaterialPtr& material : GraphicExtensions::GetMaterials(graphic.Get())) {
      if (material->HasProperty(property)) material->SetColor(property, change(material->GetColor(property)));
    }
  }
}

void MaterialColorRecord::ModifyAllRenderersColor(Color color, std::string_view property) {
  Modify(property, [color](Color old) { return color.WithAlpha(old.a); });
}

// A graphic has one material, in slot 0.
void MaterialColorRecord::ModifyOneMaterialColor(Color color, std::string_view property) {
  // Any other index matches no material, so the call does nothing.
  if (materialIndex_ == 0) ModifyAllRenderersColor(color, property);
}

void MaterialColorRecord::ModifyAllRenderesAlpha(float alpha, std::string_view property) {
  Modify(property, [alpha](Color old) { return old.WithAlpha(alpha); });
}

void MaterialColorRecord::ModifyAllRenderersColorByIncrement(Color delta, std::string_view property) {
  // The increment's alpha is zeroed so that the sum keeps the old one: red 0.2 with alpha 0.8,
  // plus red 0.3, gives red 0.5 and still alpha 0.8.
  Modify(property, [delta](Color old) { return old + delta.WithAlpha(0); });
}

void MaterialColorRecord::ModifyOneMaterialColorByIncrement(Color delta, std::string_view property) {
  if (materialIndex_ == 0) ModifyAllRenderersColorByIncrement(delta, property);
}

void MaterialColorRecord::ModifyAllRenderesAlphaByIncrement(float delta, std::string_view property) {
  Modify(property, [delta](Color old) { return old.WithAlpha(old.a + delta); });
}

// The material's colour goes in as the lower layer and the given one as the upper. What follows
// the formula is handed on to Blended, such as a percentage or halfRate_. The lambda may capture
// by reference because Modify calls it before returning. Since the result is written back, a
// second blend builds on the first.
template <class Formula, class... Rest>
void MaterialColorRecord::Blend(Color color, Formula formula, Rest... rest) {
  Modify(Material::kColor, [&](Color old) { return Blended(old, color, formula, rest...); });
}

void MaterialColorRecord::BlendNormalAllRenderersColor(Color color, float percent) {
  Blend(color, NormalFormula, percent);
}
void MaterialColorRecord::BlendMultiplyAllRenderersColor(Color color) { Blend(color, MultiplyFormula); }
void MaterialColorRecord::ColorBurnAllRenderersColor(Color color) { Blend(color, ColorBurnFormula); }
void MaterialColorRecord::LinearBurnAllRenderersColor(Color color) { Blend(color, LinearBurnFormula); }
void MaterialColorRecord::ScreenAllRenderersColor(Color color) { Blend(color, ScreenFormula); }
void MaterialColorRecord::ColorDodgeAllRenderersColor(Color color) { Blend(color, ColorDodgeFormula); }
void MaterialColorRecord::LinearDodgeAllRenderersColor(Color color) { Blend(color, LinearDodgeFormula); }
// This blend and the soft, hard and vivid light ones take halfRate_ from the component's fields;
// it is kNeutralGrey unless the field says otherwise.
void MaterialColorRecord::OverlayAllRenderersColor(Color color) { Blend(color, OverlayFormula, halfRate_); }
void MaterialColorRecord::SoftLightAllRenderersColor(Color color) {
  Blend(color, SoftLightFormula, halfRate_);
}
void MaterialColorRecord::HardLightAllRenderersColor(Color color) {
  Blend(color, HardLightFormula, halfRate_);
}
void MaterialColorRecord::VividLightAllRenderersColor(Color color) {
  Blend(color, VividLightFormula, halfRate_);
}

}  // namespace lanefall::inline play
