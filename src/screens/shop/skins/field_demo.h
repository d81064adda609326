#pragma once

#include <vector>

#include "core/tables/skin_data.h"
#include "engine/scene/component.h"
#include "engine/toolkit/image.h"

namespace lanefall::inline screens {

// A small play field that plays by itself in a skin's look, and goes through the skin's styles in turn.
class FieldDemo : public Component {
 public:
  // The skin's pictures are loaded only once the demonstration runs.
  void SetSkin(const SkinData& skin) { skin_ = &skin; }
  // Plays a click effect, by its `ClickEffectData` key, at a point of the field. An unknown one is nothing.
  void Burst(int effectId, Vec2 position);

  void Configure(Fields& fields) override;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void ShowStyle(std::size_t index);
  void Fall(Image& tile, float distance);

  const SkinData* skin_ = nullptr;
  Ref<Image> background_, lastBackground_;
  // The tiles fall in `field_`, whose origin is on the touch line.
  Ref<Node> field_;
  std::vector<Ref<Image>> taps_;
  Ref<Image> hold_;
  std::size_t style_ = 0;
  float styleAge_ = 0;
};

}  // namespace lanefall::inline screens
