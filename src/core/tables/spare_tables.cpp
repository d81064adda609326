/*
 * Ties the columns of two tables to the fields of their rows.
 */
#include "core/tables/spare_tables.h"

namespace lanefall::inline core {
namespace {

const Columns::Enumeration kSkinSkillTypeNames{"SkinSkillType", {{"Hp", 0}, {"Diamond", 1}, {"Score", 2}}};

}  // namespace

// Base columns go first: `Bind` searches from the last, so one added here wins over a namesake.
void DestinationData::Describe(Columns& columns) {
  NoteData::Describe(columns);
  columns.Add("Type", Type);
}

void SkillData::Describe(Columns& columns) {
  columns.Add("Id", Id)
      .Add("SkillType", SkillType, kSkinSkillTypeNames)
      .Add("SkillEffect", SkillEffect)
      .Add("SkillIcon", SkillIcon)
      .Add("SkillRank", SkillRank);
}

}  // namespace lanefall::inline core
