#pragma once

#include <string>
#include <vector>

#include "core/tables/table_manager.h"

namespace lanefall::inline core {

// A style of the play field: its background, tiles and effects.
struct ChangeData {
  int Id = 0;
  std::string DefaultBGRes;
  int BlockId = 0;                 // `BlockData` id
  std::vector<int> EffectColorId;  // `EffectData` ids
  int ChangeFormId = 0;
  std::string BGEffectRes;  // separated by ','
  std::string PressEffect;
  int ReviveEffectType = 0;
  std::string PrepareEffectRes;
  std::string SlideEffect;

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class ChangeDataManager : public TableManager<ChangeData, ChangeDataManager> {
 public:
  static std::string TableName() { return "Tables/ChangeData"; }
};

// The look of a style's tiles: names of sprites, effects and colours.
struct BlockData {
  int Id = 0;
  std::string ClickRes;
  std::string PressTouchRes;
  std::string AniRes;
  std::string MidRes;
  std::string ClickMaskRes;
  std::string SlideTouchRes;
  std::string PushRes;
  std::string ClickEffectColor;
  std::string HeadRes;
  std::string BlockFlag1Res;
  std::string BlockFlag2Res;
  std::string ClickEffectRes;
  std::string ClickEndColor;
  std::string HeadFinishRes;
  std::string HeadAni;
  float HeadOffset = 0;
  int MoveType = 0;
  std::string LineEffectRes;
  std::string DotEffectRes;
  std::string SlideLineEffectRes;
  int IsLineLoop = 0;
  std::string PointListRes;
  std::string PressRes;
  std::string SlideRes;
  std::string SlideDotEffectRes;
  float MoveOffset = 0;

  // `PointListRes` split at '/', with empty parts kept; nothing when it is empty.
  std::vector<std::string> GetPointList() const;

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class BlockDataManager : public TableManager<BlockData, BlockDataManager> {
 public:
  static std::string TableName() { return "Tables/BlockData"; }
};

// Up to three effect objects by name, each with the colour that a style gives it.
struct EffectData {
  int Id = 0;
  std::string Effect1;
  std::string Color1;
  std::string Effect2;
  std::string Color2;
  std::string Effect3;
  std::string Color3;

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class EffectDataManager : public TableManager<EffectData, EffectDataManager> {
 public:
  static std::string TableName() { return "Tables/EffectData"; }
};

// A play scene.
struct SceneData {
  int Id = 0;
  std::string Name;
  int DefaultChangeId = 0;

  int Key() const { return Id; }
  void Describe(Columns& columns);
};

class SceneDataManager : public TableManager<SceneData, SceneDataManager> {
 public:
  static std::string TableName() { return "Tables/SceneData"; }
};

}  // namespace lanefall::inline core
