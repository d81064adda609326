/*
 * Loads covers through the whole path, from package or server over the cache to a sprite, and then
 * shows them on images that may change their mind while a load runs. A test recognises a picture
 * by its width alone, with 0 for no sprite.
 */
#include "resources/sprite_mgr.h"

#include "engine/base/problems.h"
#include "engine/scene/node.h"
#include "engine/toolkit/image.h"
#include "resources/site_test.h"

namespace lanefall {
namespace {

// Each cover is known by its width.
class Covers : public SiteTest {
 protected:
  void SetUp() override {
    Ship(1, {{kTable, "shipped"}}, {{"Images/30.jpg", Cover(30)}});
    PublishResources({{"Images/10.jpg", Cover(10)}, {"Images/20.jpg", Cover(20)}});
    ASSERT_TRUE(Start());
  }

  static std::string Cover(int width) { return Picture(width, 8).EncodeJpeg(); }
  static Image& NewImage() { return Node::Create("Cover").AddComponent<Image>(); }
  static float WidthOf(const SpritePtr& sprite) { return sprite ? sprite->size.x : 0; }

  float Load(std::string_view name) {
    return WidthOf(
        Await<SpritePtr>([&](auto answer) { ResourceManager::Instance().LoadTexture(name, answer); }));
  }
};

TEST_F(Covers, LoadFromThePackageAndTheServerAndADamagedOneIsFetchedAgain) {
  EXPECT_EQ(Load("30"), 30);
  EXPECT_EQ(Load("10"), 10);
  EXPECT_EQ(Load("unknown"), 0);
  // The copy on disk is spoiled after a good load. The next start has to notice that it does not
  // decode and ask the server again, which makes two requests in all.
  ReplaceFile(Cached("resources/Images/10.jpg"), "not a picture");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Load("10"), 10);
  EXPECT_EQ(server.Requests("resources/Images/10.jpg").size(), 2u);
}

TEST_F(Covers, ALateCoverGoesOnlyToTheImagesThatStillWantIt) {
  Image& recycled = NewImage();
  Image& patient = NewImage();
  Image& closed = NewImage();
  for (Image* image : {&recycled, &patient, &closed}) SpriteMgr::Instance().ShowCover(*image, "10");
  // This replaces the image's earlier wish for "10". No such picture exists, so its sprite must
  // still be empty once "10" has arrived for the patient image.
  SpriteMgr::Instance().ShowCover(recycled, "unknown");
  // The reference is dead from here on and must not be used again.
  closed.GetNode().Destroy();

  ASSERT_TRUE(StepUntil([&] { return WidthOf(patient.GetSprite()) == 10; }));
  EXPECT_EQ(WidthOf(recycled.GetSprite()), 0);
  SpriteMgr::Instance().SetCoverImage(patient, "20");
  EXPECT_EQ(WidthOf(patient.GetSprite()), 10) << "an image with a sprite is left alone";
  EXPECT_THAT(Shared<Problems>().All(), testing::IsEmpty());
}

}  // namespace
}  // namespace lanefall
