/*
 * Ties the columns of the style tables to the fields of their rows. The parser calls `Describe` on
 * each fresh row before filling it, and a string given to `Add` must equal a name on the table's
 * second line for that column to be read. Rows refer to each other by id: a style's `BlockId`
 * leads to its tiles and its `EffectColorId` to its effects.
 */
#include "core/tables/style_data.h"

#include "core/util/strings.h"
namespace lanefall::inline core {

// `EffectColorId` takes a list from one cell, while `BGEffectRes` stays one text, commas included,
// for its reader to split.
void ChangeData::Describe(Columns& columns) {
  columns.Add("Id", Id)
      .Add("DefaultBGRes", DefaultBGRes)
      .Add("BlockId", BlockId)
      .Add("EffectColorId", EffectColorId)
      .Add("ChangeFormId", ChangeFormId)
      .Add("BGEffectRes", BGEffectRes)
      .Add("PressEffect", PressEffect)
      .Add("ReviveEffectType", ReviveEffectType)
      .Add("PrepareEffectRes", PrepareEffectRes)
      .Add("SlideEffect", SlideEffect);
}

// A column that the table's second line does not name leaves its field at the default, empty text
// or 0.
void BlockData::Describe(Columns& columns) {
  columns.Add("Id", Id)
      .Add("ClickRes", ClickRes)
      .Add("PressTouchRes", PressTouchRes)
      .Add("AniRes", AniRes)
      .Add("MidRes", MidRes)
      .Add("ClickMaskRes", ClickMaskRes)
      .Add("SlideTouchRes", SlideTouchRes)
      .Add("PushRes", PushRes)
      .Add("ClickEffectColor", ClickEffectColor)
      .Add("HeadRes", HeadRes)
      .Add("BlockFlag1Res", BlockFlag1Res)
      .Add("BlockFlag2Res", BlockFlag2Res)
      .Add("ClickEffectRes", ClickEffectRes)
      .Add("ClickEndColor", ClickEndColor)
      .Add("HeadFinishRes", HeadFinishRes)
      .Add("HeadAni", HeadAni)
      .Add("HeadOffset", HeadOffset)
      .Add("MoveType", MoveType)
      .Add("LineEffectRes", LineEffectRes)
      .Add("DotEffectRes", DotEffectRes)
      .Add("SlideLineEffectRes", SlideLineEffectRes)
      .Add("IsLineLoop", IsLineLoop)
      .Add("PointListRes", PointListRes)
      .Add("PressRes", PressRes)
      .Add("SlideRes", SlideRes)
      .Add("SlideDotEffectRes", SlideDotEffectRes)
      .Add("MoveOffset", MoveOffset);
}

void EffectData::Describe(Columns& columns) {
  columns.Add("Id", Id)
      .Add("Effect1", Effect1)
      .Add("Color1", Color1)
      .Add("Effect2", Effect2)
      .Add("Color2", Color2)
      .Add("Effect3", Effect3)
      .Add("Color3", Color3);
}

void SceneData::Describe(Columns& columns) {
  columns.Add("Id", Id).Add("Name", Name).Add("DefaultChangeId", DefaultChangeId);
}

// Split anew at each call: "a//b" gives "a", "" and "b".
std::vector<std::string> BlockData::GetPointList() const { return Strings::Split(PointListRes, '/'); }

}  // namespace lanefall::inline core
