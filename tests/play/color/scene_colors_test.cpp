/*
 * Checks how the colours of a table reach the things in a scene. A controller holds the rows and a
 * current index; records join it by row name, and a change of index recolours what has joined.
 * Other checks cover blending by formula, gradients that follow the index, and effects coloured
 * from the style's own tables. Many of them look at one shared material, so a colour written
 * through one node can be seen from outside it.
 */
#include "core/round/game_data_mgr.h"
#include "core/tables/style_data.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/particles/particle_system.h"
#include "engine/toolkit/particles/trail_renderer.h"
#include "play/color/color_controller.h"
#include "play/color/material_color_record.h"
#include "play/round/game_logic.h"
#include "support/ui_test.h"

namespace lanefall {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class SceneColors : public UiTest {
 protected:
  // Each row is "name,property,type", and gets red, green and blue unless it has colours.
  ColorController& Controller(std::initializer_list<std::string> rows,
                              const std::string& xml = "<ColorController/>") {
    std::string file = "heading\n";
    // A row that brings its own colours gets these three as well, but behind its own, so indices 0
    // to 2 still reach those it brought.
    for (const std::string& row : rows) file += row + ",FF0000,00FF00,0000FF\n";
    auto& controller = Build("<Node>" + xml + "</Node>").Require<ColorController>();
    // The rows must be in place before a member is built, since a record takes its colour as it
    // joins.
    controller.SetRows(ParseColorFile(file));
    return controller;
  }
  // An image of the shared additive material, in a group.
  Node& Member(const std::string& attributes) {
    return Build("<Image material='Additive'><MaterialColorRecord " + attributes + "/></Image>");
  }
  // The very material that the members draw with, not a copy, so it shows what any record has done
  // to it.
  static Material& Paint() { return *Shared<MaterialLibrary>().Load("Additive"); }
};

TEST_F(SceneColors, AJoiningRecordColoursTheSharedMaterialAndKeepsItsAlpha) {
  ColorController& colors = Controller({"hills,_Color,3", "slot,_Color,6", "other,_Missing,3"});
  // The half alpha shows whether a row of plain colours writes red, green and blue alone.
  Paint().SetColor(Material::kColor, kWhite.WithAlpha(0.5f));
  // Three records with nothing to colour: one names no row, one names a row whose property the
  // material lacks, and one asks for material 1 of an image that was given a single material.
  for (const char* idle : {"", "colorChangeId='other'", "colorChangeId='slot' materialIndex='1'"})
    Member(idle);
  EXPECT_EQ(Paint().GetColor(), kWhite.WithAlpha(0.5f));
  EXPECT_FALSE(Paint().HasProperty("_Missing"));

  Node& hills = Member("colorChangeId='hills'");
  EXPECT_EQ(Paint().GetColor(), kRed.WithAlpha(0.5f));
  // 3 and -1 lie outside the three colours and are ignored, so index 1 stays in force.
  for (const int index : {1, 3, -1}) colors.SetOriginalColor(index);
  EXPECT_EQ(colors.CurrentColorId(), 1);
  EXPECT_EQ(Paint().GetColor(), kGreen.WithAlpha(0.5f));

  hills.Destroy();
  // Index 2 would be blue. The material stays green because the destroyed record no longer takes
  // part.
  colors.SetOriginalColor(2);
  EXPECT_EQ(Paint().GetColor(), kGreen.WithAlpha(0.5f));
}

TEST_F(SceneColors, AnAlphaRowHidesAndShowsItsGroup) {
  // The colours here are alphas: A-00 switches the node off and A-FF switches it on. The material
  // itself stays white.
  ColorController& colors = Controller({"moon,_Color,7,A-00,A-FF,A-00"});
  const Node& moon = Member("colorChangeId='moon'");
  EXPECT_FALSE(moon.ActiveSelf());
  colors.SetOriginalColor(1);
  EXPECT_TRUE(moon.ActiveSelf());
  EXPECT_EQ(Paint().GetColor(), kWhite);
}

TEST_F(SceneColors, ReachesFogLightCameraAndParticles) {
  // All the rows share the same three colours, so at index 2 whatever was reached is blue, and a
  // target that was missed would stand out.
  ColorController& colors = Controller({"a,-,1", "b,-,2", "c,-,11", "d,-,5", "dust,-,8"}, R"(
    <ColorController light="Sun" partycleList="Born" testList="Aging"/>
    <Light name="Sun"/>
    <ParticleSystem name="Born"/>
    <ParticleSystem name="Aging" colorOverLife="0:#000000 0.4:#FFFFFF 1:#FFFFFF"/>)");
  const Node& dust = Build(
      "<ParticleSystem><MaterialColorRecord colorChangeId='dust' isParticleSystem='true'/></ParticleSystem>");
  // Joining at index 0 gives red at once, before any change of index.
  EXPECT_EQ(dust.Require<ParticleSystem>().startColor.min, kRed);
  colors.SetOriginalColor(2);

  const Node& scene = colors.GetNode();
  EXPECT_EQ(Shared<RenderSettings>().fogColor, kBlue);
  EXPECT_EQ(scene.Get<Light>("Sun").color, kBlue);
  EXPECT_EQ(Camera::Main()->backgroundColor, kBlue);
  // The controller's list writes the upper end of the start colour and leaves the lower one white.
  // For the record on dust it is the other way round.
  EXPECT_EQ(scene.Get<ParticleSystem>("Born").startColor.min, kWhite);
  EXPECT_EQ(scene.Get<ParticleSystem>("Born").startColor.max, kBlue);
  // Over a particle's life the black at the start is kept, and the colour goes to the end.
  EXPECT_EQ(scene.Get<ParticleSystem>("Aging").colorOverLife.At(0), kBlack);
  EXPECT_EQ(scene.Get<ParticleSystem>("Aging").colorOverLife.At(1), kBlue);
  EXPECT_EQ(dust.Require<ParticleSystem>().startColor.min, kBlue);
  EXPECT_EQ(dust.Require<ParticleSystem>().startColor.max, kWhite);
}

TEST_F(SceneColors, ASteppedChangePassesBetweenTheColoursAndWraps) {
  // With three colours, 4 wraps round to index 1, so the fog goes from red to green. It is half
  // way after 0.15 and has arrived by 0.35.
  Controller({"fog,-,1"}).StartChangeColor(0, 4);
  Step(0.15);
  EXPECT_NEAR(Shared<RenderSettings>().fogColor.g, 0.5, 0.01);
  Step(0.2);
  EXPECT_EQ(Shared<RenderSettings>().fogColor, kGreen);
}

TEST_F(SceneColors, BlendsEveryChannelOfAMaterialOnce) {
  // Both images share one material, which must be blended once: multiplying gives 0.25 x 0.8 =
  // 0.2, and a second pass would give 0.16.
  Controller({});
  auto& record = Build(R"(<Node><MaterialColorRecord halfRate="0.5"/>
    <Image name="A" material="Additive"/><Image name="B" material="Additive"/></Node>)")
                     .Require<MaterialColorRecord>();
  using Record = MaterialColorRecord;
  // Red is dark in the base and light in the blend, alpha the other way round.
  const Color base{0.25f, 0, 0, 0.64f}, blend{0.8f, 0.5f, 0.5f, 0.4f};
  // With a half rate of 0.5, overlay picks its branch by the base and hard light by the blend. For
  // red that is 2 x 0.25 x 0.8 = 0.4 against 1 - 2 x 0.75 x 0.2 = 0.7. The dodges may pass 1, so
  // results are not clamped.
  const struct {
    void (Record::*operation)(Color);
    float red, alpha;
  } cases[] = {
      {&Record::BlendMultiplyAllRenderersColor, 0.2f, 0.256f},
      {&Record::ColorBurnAllRenderersColor, 0.0625f, 0.1f},
      {&Record::LinearBurnAllRenderersColor, 0.05f, 0.04f},
      {&Record::ScreenAllRenderersColor, 0.85f, 0.784f},
      {&Record::ColorDodgeAllRenderersColor, 1.25f, 1.06667f},
      {&Record::LinearDodgeAllRenderersColor, 1.05f, 1.04f},
      {&Record::OverlayAllRenderersColor, 0.4f, 0.568f},
      {&Record::SoftLightAllRenderersColor, 0.4f, 0.59392f},
      {&Record::HardLightAllRenderersColor, 0.7f, 0.512f},
      {&Record::VividLightAllRenderersColor, 0.625f, 0.55f},
  };
  for (const auto& one : cases) {
    // Each operation writes its result back to the material, so the base is put back before every
    // case.
    Paint().SetColor(Material::kColor, base);
    (record.*one.operation)(blend);
    EXPECT_NEAR(Paint().GetColor().r, one.red, 1e-4) << "case " << &one - cases;
    EXPECT_NEAR(Paint().GetColor().a, one.alpha, 1e-4) << "case " << &one - cases;
  }
  // The percentage is held to 1 at the top but not to 0 at the bottom: 2 gives the blend itself,
  // while -1 gives 0.25 x 2 - 0.8 = -0.3.
  for (const auto& [percent, red] : {std::pair(2.0f, 0.8f), {0.2f, 0.36f}, {-1.0f, -0.3f}}) {
    Paint().SetColor(Material::kColor, base);
    record.BlendNormalAllRenderersColor(blend, percent);
    EXPECT_NEAR(Paint().GetColor().r, red, 1e-4) << percent;
  }
  EXPECT_FLOAT_EQ(OverlayFormula(0.25f, 0.8f, 0.25f), 0.8f) << "exactly at the mid-point it darkens";
}

TEST_F(SceneColors, AGradientGivesTheKeyAfterTheIndex) {
  ColorController& colors = Controller({});
  const Node& node = Build(R"(<Node>
    <ModifyColorrrrr gradient="0:#FF0000 1:#00FF00" ModifyAlpha="true" alphaKeys="0:0.25 1:0.5" trailRenderers="Tail"
                     notShareMaterials="Own" notShareMaterialsPropertyName="_Color"/>
    <TrailRenderer name="Tail"/><Image name="Own" material="Additive"/></Node>)");
  const TrailRenderer& tail = node.Get<TrailRenderer>("Tail");
  // At index 0 the second key of each list applies: green, with an alpha of 0.5.
  EXPECT_EQ(tail.startColor, kGreen.WithAlpha(0.5f));
  // The far end of a trail takes the same colour with no alpha, so that it fades out.
  EXPECT_EQ(tail.endColor, kGreen.WithAlpha(0));
  // An image listed as not sharing gets a material of its own, which is why the shared one is
  // still white.
  EXPECT_EQ(node.Get<Image>("Own").GetMaterial()->GetColor(), kGreen.WithAlpha(0.5f));
  EXPECT_EQ(Paint().GetColor(), kWhite);

  colors.SetOriginalColor(2);
  EXPECT_EQ(tail.startColor, kGreen.WithAlpha(0.5f)) << "no key for this index";
  colors.SetOriginalColor(1);
  EXPECT_EQ(tail.startColor, kGreen.WithAlpha(0.25f));
}

TEST_F(SceneColors, AnEffectTakesTheFirstRowItSharesWithTheStyle) {
  *EffectDataManager::Instance().GetItem(101) = {101,   "Missing", "#000",     "Sparks",
                                                 "red", "Glow",    "no colour"};
  *EffectDataManager::Instance().GetItem(102) = {102, "Sparks", "#0000FF"};
  // The order of the style decides, not that of the effect: 103 is not in the effect, so 101 comes
  // first, although the effect lists 102 before it.
  ChangeData style{.EffectColorId = {103, 101, 102}};
  GameDataMgr::Instance().SetChangeData(&style);
  const Node& effect = Build(R"(<Node><EffectColorChange effectId="102 101"/>
    <ParticleSystem name="Sparks" startColor="white/0.5"/><ParticleSystem name="Glow"/></Node>)");
  // Row 101 pairs names with colours. A name that is not in the effect is passed over, an
  // unreadable colour leaves Glow white, and Sparks keeps its own alpha of 0.5.
  EXPECT_EQ(effect.Get<ParticleSystem>("Sparks").startColor.max, kRed.WithAlpha(0.5f));
  EXPECT_EQ(effect.Get<ParticleSystem>("Glow").startColor.min, kWhite);

  // The manager was given a pointer to this style, so the change is seen once the background
  // change is announced.
  style.EffectColorId = {102};
  GameLogic::Instance().OnBgChaned();
  EXPECT_EQ(effect.Get<ParticleSystem>("Sparks").startColor.min, kBlue.WithAlpha(0.5f));
}

}  // namespace
}  // namespace lanefall
