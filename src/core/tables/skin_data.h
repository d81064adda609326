#pragma once

#include <string>
#include <vector>

#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// A character skin: a set of play-field styles with a click effect.
struct SkinData {
  int SkinId = 0;
  std::vector<int>
      BgId;              // `ChangeData` ids: the first opens a round, and a chart's cue N switches to the Nth
  std::string SkinName;  // text key
  std::string IconImage;
  int SortId = 0;             // order in the shop
  int ConsumptionType = 0;    // 0 is free; any other is locked at first
  int ConsumptionNumber = 0;  // price in coins
  std::string RoadColor;
  std::string StartColor;
  int Cover = 0;
  int ClickEffectId = 0;  // key of a `ClickEffectData`
  int SortIdJP = 0;

  int Key() const { return SkinId; }
  void Describe(Columns& columns);
};

class SkinDataManager : public TableManager<SkinData, SkinDataManager> {
 public:
  static std::string TableName() { return "Tables/SkinData"; }

  // The row of the skin that the player wears; null when the table lacks it.
  SkinData* GetSelected() const;
};

// The effects of a hit and of a held tile. Names are separated by ',', one for each of the skin's styles.
struct ClickEffectData : SkinData {
  std::string ClickEffectId;
  int IsRandom = 0;         // above 0, a hit takes any of the listed effects
  std::string PressEffect;  // a fourth entry serves turning holds
  std::string PointEffect;
  int RecScene = 0;

  // The effects for the style that the round is in now.
  std::string GetClickEffectId() const;
  std::string GetPressEffect(bool isTurning) const;

  void Describe(Columns& columns);
};

class ClickEffectDataManager : public TableManager<ClickEffectData, ClickEffectDataManager> {
 public:
  static std::string TableName() { return "Tables/ClickEffectData"; }
};

}  // namespace lanefall::inline core
