#include "engine/render/camera.h"

#include "engine/base/registry.h"
#include "engine/scene/fields.h"

namespace lanefall::inline engine {
namespace {

// In the order they were last enabled. When a scene's camera goes, the one before it takes over again.
struct MainCameras {
  std::vector<Ref<Camera>> all;
};

}  // namespace

LANEFALL_COMPONENT(Camera);

Camera* Camera::Main() {
  const auto& all = Shared<MainCameras>().all;
  const auto latest = std::find_if(all.rbegin(), all.rend(), [](const Ref<Camera>& camera) {
    return camera && camera->IsActiveAndEnabled();
  });
  return latest == all.rend() ? nullptr : latest->Get();
}

void Camera::Configure(Fields& fields) {
  fields.Read("main", main_);
  fields.Read("background", backgroundColor);
  fields.Read("cullingMask", cullingMask);
}

void Camera::OnEnable() {
  if (!main_) return;
  auto& all = Shared<MainCameras>().all;
  std::erase_if(all, [this](const Ref<Camera>& camera) { return !camera || camera.Get() == this; });
  all.emplace_back(this);
}

}  // namespace lanefall::inline engine
