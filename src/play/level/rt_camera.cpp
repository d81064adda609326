/*
 * Redirects the main camera into a texture sized by a stored percentage when the component starts,
 * and gives the camera back when it is destroyed.
 */
#include "play/level/rt_camera.h"

#include "core/game_log.h"
#include "core/records/record_data_mgr.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"

namespace lanefall::inline play {
namespace {

struct RTCameraSeat {
  Ref<RTCamera> camera;
};

}  // namespace

LANEFALL_COMPONENT(RTCamera);

RTCamera* RTCamera::Instance() { return Shared<RTCameraSeat>().camera.Get(); }

float RTCamera::GetRate() {
  // The record is a percentage: 75 gives 0.75, so a screen of 1080 by 1920 is drawn at 810 by
  // 1440. Dividing by a float matters, since whole numbers would turn 75 / 100 into 0.
  constexpr int kWhole = 100;
  return RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kRTCameraParm, 0, kWhole) / float{kWhole};
}

void RTCamera::Configure(Fields& fields) { fields.Read("quad", quad_); }

void RTCamera::OnStart() {
  Shared<RTCameraSeat>().camera = this;
  camera_ = Camera::Main();
  if (!camera_) return;
  GameLog::Debug("使用RTCamera");
  const Vec2 pixels = Engine::Current().ScreenSize() * GetRate();
  camera_->targetTexture = Texture::Target(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  quad_->SetSprite(Sprite::Whole(camera_->targetTexture));
}

void RTCamera::OnDestroy() {
  // The camera may outlive this component, and must not go on drawing into a picture that nobody
  // shows.
  if (camera_) camera_->targetTexture = nullptr;
}

}  // namespace lanefall::inline play
