/*
 * Recolours a play scene from its rows, where a row's type picks either a target of the scene
 * itself or the members of the group with the row's name. `OnStart` loads the rows, and members
 * may join before or after that. `ChangeTo` sets the index and puts its colours on every row. For
 * a stepped change `LateUpdate` then draws most rows back towards the origin's colours and leads
 * them to the target as `secondsLeft_` runs out.
 */
#include "play/color/color_controller.h"

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/fields.h"
#include "engine/storage/files.h"
#include "engine/toolkit/particles/particle_system.h"
#include "platform/folders.h"
#include "play/color/material_color_record.h"
#include "play/level/level_manager.h"

namespace lanefall::inline play {
namespace {

// The length of a stepped change, and the divisor that turns the time left into a share.
constexpr float kChangeSeconds = 0.3f;

struct CurrentColorController {
  Ref<ColorController> controller;
};

// False for a member that is already there, which spares the callers a second recolouring.
template <class Member>
bool Join(std::vector<Ref<Member>>& members, Member& member) {
  if (std::ranges::any_of(members, [&](const Ref<Member>& other) { return other == &member; })) return false;
  members.emplace_back(member);
  return true;
}

// Also sweeps out references that have gone empty. A member that never joined does no harm.
template <class Member>
void Leave(std::vector<Ref<Member>>& members, const Member& member) {
  std::erase_if(members, [&](const Ref<Member>& other) { return !other || other == &member; });
}

bool ColorsGroupParticles(ColorType type) {
  return type == ColorType::ParticlesFirst || type == ColorType::ParticlesSecond;
}

// `first` picks one end of the start colour range, so two rows can colour the two ends apart.
void SetStartColor(std::span<const Ref<ParticleSystem>> systems, bool first, Color color) {
  for (const Ref<ParticleSystem>& system : systems) {
    if (system) (first ? system->startColor.min : system->startColor.max) = color;
  }
}

// Leaves each with just two keys.
void SetColorOverLife(std::span<const Ref<ParticleSystem>> systems, bool first, Color color) {
  for (const Ref<ParticleSystem>& system : systems) {
    if (!system) continue;
    auto& keys = system->colorOverLife.keys;
    // A single key gains a second one with the same value, so the end that is not being set keeps
    // its colour. Of three or more, the first two stay.
    keys.resize(2, {1, keys.back().value});
    keys[first ? 0 : 1].value = color;
  }
}

void ModifyRecord(MaterialColorRecord& record, const ColorReader& row, Color color) {
  if (row.type == ColorType::Materials) record.ModifyAllRenderersColor(color, row.property);
  if (row.type == ColorType::OneMaterial) record.ModifyOneMaterialColor(color, row.property);
  if (row.type == ColorType::Alpha || row.type == ColorType::AlphaAtOnce) {
    // Only the alpha of `color` counts here. At 0 the record is switched off, and the first step
    // of a fade above 0 switches it on again.
    record.ModifyAllRenderesAlpha(color.a, row.property);
    record.SetActive(color.a > 0);
  }
}

}  // namespace

LANEFALL_COMPONENT(ColorController);

ColorController* ColorController::Instance() { return Shared<CurrentColorController>().controller.Get(); }

void ColorController::Configure(Fields& fields) {
  fields.Read("light", light_);
  fields.Read("partycleList", partycleList_);
  fields.Read("testList", testList_);
}

void ColorController::OnCreate() { Shared<CurrentColorController>().controller = this; }

// Records that joined before this found no row and took no colour. They get theirs at the next
// change of colour.
void ColorController::OnStart() { ReadConfig(LevelManager::Instance().currentLevelName); }

void ColorController::ReadConfig(std::string_view name) {
  const auto text = ReadFile(Shared<Folders>().package / fmt::format("Configs/ColorConfig/{}.txt", name));
  if (text) SetRows(ParseColorFile(*text));
}

void ColorController::ClearData() {
  rows_.clear();
  for (auto& [id, group] : groups_) group.records.clear();
}

void ColorController::SetOriginalColor(int index) {
  if (index < 0 || index >= kColorVariants) return;
  // Ends a stepped change under way, or `LateUpdate` would go on painting over the new colours.
  secondsLeft_ = 0;
  ChangeTo(index);
}

void ColorController::StartChangeColor(int originId, int targetId) {
  if (originId < 0 || targetId < 0) return;
  originId_ = originId;
  secondsLeft_ = kChangeSeconds;
  shownColors_.clear();
  // Puts the target on every row first. `AlphaAtOnce` and `Background` rows take their new colour
  // only here, as `LateUpdate` passes over them. Listeners hear of the change now, not when it
  // ends.
  ChangeTo(targetId);
}

void ColorController::ChangeTo(int index) {
  // Set before the loop, since `ColorInForce` reads it. It is kept unwrapped: 4 shows the colours
  // of 1, but `CurrentColorId` and the event give 4.
  currentColorId_ = index;
  for (const ColorReader& row : rows_) ModifyAllColor(row, ColorInForce(row));
  OnColorChanged(index);
}

// Late, so that the frame which starts a change is already drawn on its way.
void ColorController::LateUpdate() {
  if (secondsLeft_ <= 0) return;
  const auto originOf = [this](const ColorReader& row) { return row.colorList[originId_ % kColorVariants]; };
  // True on the first step after a start, and when rows of another number arrive in the middle of
  // a change.
  if (shownColors_.size() != rows_.size()) {
    shownColors_.clear();
    for (const ColorReader& row : rows_) shownColors_.push_back(originOf(row));
  }
  secondsLeft_ = std::max(0.0f, secondsLeft_ - Shared<Clock>().DeltaTime());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const ColorReader& row = rows_[i];
    if (row.type == ColorType::AlphaAtOnce || row.type == ColorType::Background) continue;
    // The last step lands on the colour in force itself.
    if (secondsLeft_ <= 0) {
      ModifyAllColor(row, ColorInForce(row));
      continue;
    }
    // The share falls from 1 to 0, so it weighs the origin: with 0.24 of 0.3 seconds left, the
    // step is 0.8 origin and 0.2 target.
    const Color step = Lerp(ColorInForce(row), originOf(row), secondsLeft_ / kChangeSeconds);
    ModifyAllColorByIncrement(row, shownColors_[i], step - shownColors_[i]);
  }
}

// `shown` is the row's entry in `shownColors_`, so the next step's delta starts from what was last
// put on.
void ColorController::ModifyAllColorByIncrement(const ColorReader& row, Color& shown, Color delta) {
  shown = shown + delta;
  ModifyAllColor(row, shown);
}

void ColorController::AddColorChanger(const std::string& id, MaterialColorRecord& record) {
  const ColorReader* row = RowOf(id);
  // Without a row the record still joins and waits for one. One that joins during a stepped change
  // takes the final colour first, and the next `LateUpdate` brings it into step.
  if (Join(groups_[id].records, record) && row) ModifyColorForOne(record, *row, ColorInForce(*row));
}

void ColorController::AddParticleSystemChanger(const std::string& id, ParticleSystem& particles) {
  const ColorReader* row = RowOf(id);
  // Colours the whole group again, not just the newcomer.
  if (Join(groups_[id].particles, particles) && row) ModifyAllColor(*row, ColorInForce(*row));
}

void ColorController::RemoveColorChanger(const std::string& id, const MaterialColorRecord& record) {
  Leave(groups_[id].records, record);
}

void ColorController::RemoveParticleSystemChanger(const std::string& id, const ParticleSystem& particles) {
  Leave(groups_[id].particles, particles);
}

// The pointer goes into `rows_`, so it holds only until the rows are replaced or cleared.
const ColorReader* ColorController::RowOf(std::string_view id) const {
  const auto row = std::ranges::find(rows_, id, &ColorReader::name);
  return row == rows_.end() ? nullptr : &*row;
}

Color ColorController::ColorInForce(const ColorReader& row) const {
  // The index must not be negative, since the remainder would be too. Both public ways to set it
  // refuse such values.
  return row.colorList[currentColorId_ % kColorVariants];
}

void ColorController::ModifyAllColor(const ColorReader& row, Color color) {
  // Comes before the search for a group, because a fog or light row has work to do even if nothing
  // has joined under its name.
  ModifySceneColor(row.type, color);
  const auto group = groups_.find(row.name);
  if (group == groups_.end()) return;
  for (const Ref<MaterialColorRecord>& record : group->second.records) {
    if (record) ModifyRecord(*record, row, color);
  }
  if (ColorsGroupParticles(row.type)) {
    SetStartColor(group->second.particles, row.type == ColorType::ParticlesFirst, color);
  }
}

void ColorController::ModifyColorForOne(MaterialColorRecord& record, const ColorReader& row, Color color) {
  // A record that joins has no part in the camera's background, so this leaves the camera alone.
  if (row.type == ColorType::Background) return;
  // `ModifyRecord` does nothing for these types, so the row goes to the group's particles instead.
  if (ColorsGroupParticles(row.type)) return ModifyAllColor(row, color);
  ModifySceneColor(row.type, color);
  ModifyRecord(record, row, color);
}

// The targets that belong to no group.
void ColorController::ModifySceneColor(ColorType type, Color color) {
  if (type == ColorType::Fog) Shared<RenderSettings>().fogColor = color;
  if (type == ColorType::Light && light_) light_->color = color;
  if (type == ColorType::Background && Camera::Main()) Camera::Main()->backgroundColor = color;
  // One row serves both lists: `ListedFirst` sets the lower start colour in one and the first key
  // in the other.
  if (type == ColorType::ListedFirst || type == ColorType::ListedSecond) {
    SetStartColor(partycleList_, type == ColorType::ListedFirst, color);
    SetColorOverLife(testList_, type == ColorType::ListedFirst, color);
  }
}

}  // namespace lanefall::inline play
