#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "play/color/blend.h"

namespace lanefall::inline engine {
class Graphic;
class ParticleSystem;
}  // namespace lanefall::inline engine

namespace lanefall::inline play {

// Joins the graphics of its branch, or with `isParticleSystem` its node's particles, to a group of the
// scene's `ColorController`:
//
//   <MaterialColorRecord colorChangeId="horizon"/>
//
// It colours the graphics' materials, so the colour shows wherever else those are used. Only the graphics
// that are active when it starts count.
class MaterialColorRecord : public Component {
 public:
  // These leave alone a material that lacks the property. The first two keep its alpha.
  void ModifyAllRenderersColor(Color color, std::string_view property);
  void ModifyOneMaterialColor(Color color, std::string_view property);
  void ModifyAllRenderesAlpha(float alpha, std::string_view property);
  // The same three, adding to what is there.
  void ModifyAllRenderersColorByIncrement(Color delta, std::string_view property);
  void ModifyOneMaterialColorByIncrement(Color delta, std::string_view property);
  void ModifyAllRenderesAlphaByIncrement(float delta, std::string_view property);

  // Each blends a colour into the main colour of every material; see blend.h.
  void BlendNormalAllRenderersColor(Color color, float percent);
  void BlendMultiplyAllRenderersColor(Color color);
  void ColorBurnAllRenderersColor(Color color);
  void LinearBurnAllRenderersColor(Color color);
  void ScreenAllRenderersColor(Color color);
  void ColorDodgeAllRenderersColor(Color color);
  void LinearDodgeAllRenderersColor(Color color);
  void OverlayAllRenderersColor(Color color);
  void SoftLightAllRenderersColor(Color color);
  void HardLightAllRenderersColor(Color color);
  void VividLightAllRenderersColor(Color color);

  void Configure(Fields& fields) override;

 protected:
  void OnStart() override { StartRoutine(JoinGroup()); }
  void OnDestroy() override;

 private:
  Routine JoinGroup();
  void GetAllRenderersMaterial();
  template <class Change>
  void Modify(std::string_view property, Change change);
  template <class Formula, class... Rest>
  void Blend(Color color, Formula formula, Rest... rest);

  std::string colorChangeId_;
  bool isParticleSystem_ = false;
  int materialIndex_ = 0;
  float halfRate_ = kNeutralGrey;

  // One for each material.
  std::vector<Ref<Graphic>> allRenderers_;
  Ref<ParticleSystem> particles_;
};

}  // namespace lanefall::inline play
