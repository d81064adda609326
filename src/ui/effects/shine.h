#pragma once

#include "engine/toolkit/graphic.h"

namespace lanefall::inline ui {

// A slanted streak of light that crosses its rectangle, with corners of `radius`, in `seconds`, once every
// `period`. Give it a node of its own over a button or card; it needs no mask.
class Shine : public Graphic {
 public:
  Shine() { SetColor(kWhite.WithAlpha(0.5f)); }

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override { time_ = 0; }
  void Update() override;
  void BuildMesh(Mesh& mesh) override;

 private:
  float radius_ = 999;
  float seconds_ = 0.7f;
  float period_ = 3;
  float time_ = 0;
  // How far across the streak is; 0 while it rests.
  float progress_ = 0;
};

}  // namespace lanefall::inline ui
