/*
 * Checks that the rig draws the main camera into a texture, shows it on its quad, and lets the
 * camera go when destroyed.
 */
#include "play/level/rt_camera.h"

#include "core/records/record_data_mgr.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/toolkit/image.h"
#include "support/ui_test.h"

namespace lanefall {
namespace {

using RTCameraTest = UiTest;

TEST_F(RTCameraTest, BorrowsTheMainCameraForAPictureOfTheStoredFraction) {
  // Stored before the rig is built, which takes its size from it: 50 halves both sides of the
  // screen.
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kRTCameraParm, 50);
  const Camera& camera = Build(R"(<Camera main="true"/>)").Require<Camera>();
  Node& rig = Build(R"(<RTCamera quad="Quad"><Image name="Quad"/></RTCamera>)");
  ASSERT_TRUE(camera.targetTexture);
  EXPECT_EQ(Vec2(camera.targetTexture->Width(), camera.targetTexture->Height()),
            Engine::Current().ScreenSize() / 2.0f);
  EXPECT_EQ(rig.Get<Image>("Quad").GetSprite()->texture, camera.targetTexture);

  rig.Destroy();
  Frame();
  EXPECT_FALSE(camera.targetTexture);
  EXPECT_EQ(RTCamera::Instance(), nullptr);
}

}  // namespace
}  // namespace lanefall
