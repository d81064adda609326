#pragma once

#include "core/singleton.h"

namespace lanefall::inline core {

// Values that a scene may carry for trying out a camera shake.
class EditorData : public MonoSingleton<EditorData> {
 public:
  void Configure(Fields& fields) override;

  float shakeDur = 0.1f;
  float shakeStr = 0.3f;
};

}  // namespace lanefall::inline core
