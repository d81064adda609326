#include "core/tables/skin_data.h"

namespace lanefall::inline core {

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
  SkinData::Describe(columns);
  columns.Add("ClickEffectId", ClickEffectId)
      .Add("IsRandom", IsRandom)
      .Add("PressEffect", PressEffect)
      .Add("PointEffect", PointEffect)
      .Add("RecScene", RecScene);
}

}  // namespace lanefall::inline core
