#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "play/color/color_file.h"

namespace lanefall::inline engine {
class Light;
class ParticleSystem;
}  // namespace lanefall::inline engine

namespace lanefall::inline play {

class MaterialColorRecord;

// Colours a play scene from its file, "Configs/ColorConfig/<scene>.txt". Each row there gives a group three
// colours, and the colour index says which of them is in force. Things join a group through a
// `MaterialColorRecord`; the light and the two lists of particles are named here:
//
//   <ColorController light="Sun" partycleList="Embers" testList="Smoke"/>
//
// Those of `partycleList` take a row's colour at birth, and those of `testList` over their life.
class ColorController : public Component {
 public:
  // Null while no play scene is loaded.
  static ColorController* Instance();

  // Takes the rows of a scene's file in place of its own, if there is such a file. Recolours nothing.
  void ReadConfig(std::string_view name);
  void Init(std::string_view name) { SetColorReaderDic(name); }
  void SetColorReaderDic(std::string_view name) { ReadConfig(name); }
  // Room for a change's steps is made here, so that a change during play allocates nothing.
  void SetRows(std::vector<ColorReader> rows) {
    rows_ = std::move(rows);
    shownColors_.reserve(rows_.size());
  }
  // Forgets the rows and the records that have joined; the particles stay.
  void ClearData();

  int CurrentColorId() const { return currentColorId_; }
  // Recolours the whole scene at once. An index other than 0, 1 or 2 is ignored.
  void SetOriginalColor(int index);
  // The same, but the scene is seen to step there from the colours of `originId`. Both wrap round past 2.
  void StartChangeColor(int originId, int targetId);
  // One of so many equal steps.
  static Color GetDeltaColor(Color origin, Color target, float times) {
    return (target - origin) * (1 / times);
  }

  // Whatever joins takes its group's colour.
  void AddColorChanger(const std::string& id, MaterialColorRecord& record);
  void AddParticleSystemChanger(const std::string& id, ParticleSystem& particles);
  void RemoveColorChanger(const std::string& id, const MaterialColorRecord& record);
  void RemoveParticleSystemChanger(const std::string& id, const ParticleSystem& particles);

  // With the new colour index.
  Event<int> OnColorChanged;

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void LateUpdate() override;
  void OnDestroy() override { ClearData(); }

 private:
  struct Group {
    std::vector<Ref<MaterialColorRecord>> records;
    std::vector<Ref<ParticleSystem>> particles;
  };

  const ColorReader* RowOf(std::string_view id) const;
  Color ColorInForce(const ColorReader& row) const;
  void ChangeTo(int index);
  void ModifyAllColor(const ColorReader& row, Color color);
  // One step of a stepped change: the row's group moves on from `shown` by `delta`.
  void ModifyAllColorByIncrement(const ColorReader& row, Color& shown, Color delta);
  void ModifyColorForOne(MaterialColorRecord& record, const ColorReader& row, Color color);
  void ModifySceneColor(ColorType type, Color color);

  Ref<Light> light_;
  std::vector<Ref<ParticleSystem>> partycleList_, testList_;

  std::vector<ColorReader> rows_;
  std::map<std::string, Group, std::less<>> groups_;
  int currentColorId_ = 0;
  // Of a stepped change.
  int originId_ = 0;
  float secondsLeft_ = 0;
  // What each row shows on the way.
  std::vector<Color> shownColors_;
};

}  // namespace lanefall::inline play
