/*
 * Once a song and an image are set, each late update turns the image while the song is being
 * previewed and sets it upright otherwise; the corners change only when that state flips.
 */
#include "screens/home/decor/head_rotate.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/image.h"
#include "resources/audio_mgr.h"

namespace lanefall::inline screens {
namespace {

constexpr float kDegreesASecond = 20;
// Enough to round any cover into a disc.
constexpr float kDisc = 999;

}  // namespace

LANEFALL_COMPONENT(HeadRotate);

void HeadRotate::Configure(Fields& fields) {
  fields.Read("targetSong", targetSong_);
  fields.Read("headImage", headImage_);
  // A radius of 0 that is read still counts as given; an absent one leaves `radius_` empty and the
  // corners alone.
  if (float radius = 0; fields.Read("radius", radius)) radius_ = radius;
}

void HeadRotate::LateUpdate() {
  if (targetSong_.empty() || !headImage_) return;
  const bool playing = AudioMgr::Instance().IsTryListenSong(targetSong_);
  // At 20 degrees a second, a full turn takes 18 seconds.
  headImage_->SetRotation(playing ? headImage_->Rotation() - kDegreesASecond * Shared<Clock>().DeltaTime()
                                  : 0);
  if (std::exchange(turning_, playing) == playing || !radius_) return;
  if (auto* picture = headImage_->GetComponent<Image>()) picture->SetRadius(playing ? kDisc : *radius_);
}

}  // namespace lanefall::inline screens
