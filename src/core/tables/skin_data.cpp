/*
 * Loads skins and click effects, and chooses the effect names for a hit or a held tile. An effect
 * cell lists names by position, matching the order of the selected skin's styles, so
 * ForCurrentStyle joins the round's current style, the worn skin and the list. A random pick or a
 * turning hold bypasses that match.
 */
#include "core/tables/skin_data.h"

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/style_data.h"
#include "core/util/strings.h"
#include "engine/base/random.h"
namespace lanefall::inline core {
namespace {

constexpr std::size_t kTurningEffect = 3;

// The effect that stands where the round's style stands in the selected skin's list; else the first.
const std::string& ForCurrentStyle(const std::vector<std::string>& effects) {
  const ChangeData* style = GameDataMgr::Instance().GetChangeData();
  const SkinData* skin = SkinDataManager::Instance().GetSelected();
  if (!style || !skin) return effects.front();
  // The lists may differ in length. With styles 5, 8, 9 and effects a, b, style 8 gives b, while
  // style 9 has no partner and gets a.
  for (std::size_t i = 0; i < std::min(effects.size(), skin->BgId.size()); ++i) {
    if (skin->BgId[i] == style->Id) return effects[i];
  }
  return effects.front();
}

}  // namespace

void SkinData::Describe(Columns& columns) {
  columns.Add("SkinId", SkinId)
      .Add("BgId", BgId)
      .Add("SkinName", SkinName)
      .Add("IconImage", IconImage)
      .Add("SortId", SortId)
      .Add("ConsumptionType", ConsumptionType)
      .Add("ConsumptionNumber", ConsumptionNumber)
      .Add("RoadColor", RoadColor)
      .Add("StartColor", StartColor)
      .Add("Cover", Cover)
      .Add("ClickEffectId", ClickEffectId)
      .Add("SortIdJP", SortIdJP);
}

void ClickEffectData::Describe(Columns& columns) {
  // The base goes first so that the text ClickEffectId added below hides the base's integer column
  // of the same name; the other way round, lists of names would be read as integers.
  SkinData::Describe(columns);
  columns.Add("ClickEffectId", ClickEffectId)
      .Add("IsRandom", IsRandom)
      .Add("PressEffect", PressEffect)
      .Add("PointEffect", PointEffect)
      .Add("RecScene", RecScene);
}

SkinData* SkinDataManager::GetSelected() const { return GetItem(RecordDataMgr::Instance().SelectedSkinId()); }

std::string ClickEffectData::GetClickEffectId() const {
  const std::vector<std::string> effects = Strings::Split(ClickEffectId, ',');
  // Returning here also keeps an empty list from ForCurrentStyle, which calls front().
  if (effects.size() <= 1) return ClickEffectId;
  return IsRandom > 0 ? Shared<Random>().Pick(effects) : ForCurrentStyle(effects);
}

std::string ClickEffectData::GetPressEffect(bool isTurning) const {
  const std::vector<std::string> effects = Strings::Split(PressEffect, ',');
  if (effects.size() <= 1) return PressEffect;
  // With three names or fewer there is no turning entry, and a turning hold takes the style's
  // effect like any other.
  return isTurning && effects.size() > kTurningEffect ? effects[kTurningEffect] : ForCurrentStyle(effects);
}

}  // namespace lanefall::inline core
