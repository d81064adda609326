#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace lanefall::inline play {

// Gives an effect's particles the colours of the field's style, when it shows and at each cue. The style
// lists `EffectData` rows; the first of them that is also in `effectId` names the particles and their
// colours.
//
//   <EffectColorChange effectId="101 102 103"/>
class EffectColorChange : public Component {
 public:
  void OnEffectStart() { CheckEffectNeedChange(); }

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnEnable() override { CheckEffectNeedChange(); }

 private:
  void OnBgChanged();
  void CheckEffectNeedChange() const;
  void Recolor(std::string_view path, std::string_view colorText) const;

  std::vector<int> effectId_;
};

}  // namespace lanefall::inline play
