#include "screens/home/decor/head_rotate.h"

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "resources/audio_mgr.h"

namespace lanefall::inline screens {
namespace {

constexpr float kDegreesASecond = 20;

}  // namespace

LANEFALL_COMPONENT(HeadRotate);

void HeadRotate::Configure(Fields& fields) {
  fields.Read("targetSong", targetSong_);
  fields.Read("headImage", headImage_);
}

void HeadRotate::LateUpdate() {
  if (targetSong_.empty() || !headImage_) return;
  const bool playing = AudioMgr::Instance().IsTryListenSong(targetSong_);
  headImage_->SetRotation(playing ? headImage_->Rotation() - kDegreesASecond * Shared<Clock>().DeltaTime()
                                  : 0);
}

}  // namespace lanefall::inline screens
