#pragma once

#include <vector>

#include "engine/toolkit/graphic.h"

namespace lanefall::inline engine {

// A ribbon along the way that its node has come, which narrows to nothing. The attributes are the fields.
class TrailRenderer : public Graphic {
 public:
  void Clear();

  // The seconds that a stretch of it lasts.
  float time = 0.3f;
  float width = 24;
  Color startColor = kWhite;
  Color endColor = kWhite.WithAlpha(0);

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void BuildMesh(Mesh& mesh) override;

 private:
  struct Point {
    Vec2 world;
    double time;
  };

  // Oldest first.
  std::vector<Point> points_;
};

}  // namespace lanefall::inline engine
