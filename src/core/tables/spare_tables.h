#pragma once

#include <string>

#include "core/tables/note_data.h"
#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// Tables that no feature reads at present.

// A chart row with a kind of its own.
struct DestinationData : NoteData {
  int Type = 0;

  void Describe(Columns& columns);
};

class DestinationDataManager : public TableManager<DestinationData, DestinationDataManager> {
 public:
  static std::string TableName() { return "Tables/DestinationData"; }
};

enum class SkinSkillType { Hp = 0, Diamond = 1, Score = 2 };

// An ability of a skin.
struct SkillData {
  int Id = 0;
  SkinSkillType SkillType = SkinSkillType::Hp;
  int SkillEffect = 0;
  std::string SkillIcon;
  std::string SkillRank;

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class SkillDataManager : public TableManager<SkillData, SkillDataManager> {
 public:
  static std::string TableName() { return "Tables/SkillData"; }
};

}  // namespace lanefall::inline core
