/*
 * Checks the game's own package against what the loaders answer: config tables, language strings
 * and sprites. One sprite is looked up through the sprite library, the atlas-based SpriteMgr and
 * the name-based SpriteManager, which must agree. The last test builds a SpriteManager from a
 * template instead, and changes its groups by hand.
 */
#include "core/language/language_manager.h"
#include "engine/base/problems.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/resmgr_native.h"
#include "resources/sprite_manager.h"
#include "resources/sprite_mgr.h"
#include "support/resources_test.h"

namespace lanefall {
namespace {

using BakedPackage = ResourcesTest;

TEST_F(BakedPackage, AgreesWithTheBakedServerAndFeedsTheLanguages) {
  // An empty answer means that the config group has nothing newer to fetch.
  const auto marked = ResmgrNative::Instance().GetNeedDownloadRes(Const::RES_GROUP_CONFIG);
  EXPECT_TRUE(marked.empty());
  EXPECT_FALSE(exists(settings.data / "vercache" / Const::RES_GROUP_CONFIG)) << "a table was downloaded";
  EXPECT_EQ(LanguageManager::GetString("best"), "Best: ");
  LanguageManager::UseLanguage("Japanese");
  EXPECT_EQ(LanguageManager::GetString("free"), "無料");
}

TEST_F(BakedPackage, SpritesAreFoundByEveryRoadAndOutliveTheirArchive) {
  const SpritePtr coin = SpriteMgr::Instance().GetSprite("UI", "coin");
  ASSERT_TRUE(coin);
  AssetBundleMgr::Instance().DestoryAssetBundle(AssetBundleType::Atlas, "UI");
  // The library and the lookup by bare name must still give the sprite after its atlas bundle is
  // destroyed.
  EXPECT_EQ(Shared<SpriteLibrary>().Find("UI/coin"), coin);
  EXPECT_EQ(SpriteManager::GetSprite("coin"), coin);
  // An unknown bare name falls back to UI/white and, as the next check shows, reports no problem.
  EXPECT_EQ(SpriteManager::GetSprite("unknown"), SpriteMgr::Instance().GetSprite("UI", "white"));
  EXPECT_TRUE(Shared<Problems>().All().empty());

  EXPECT_FALSE(SpriteMgr::Instance().GetSprite("Nowhere", "coin"));
  EXPECT_TRUE(SpriteMgr::Instance().IsAtlasExit("Nowhere"));
  // The whole list is compared, so the failed lookup reports exactly once.
  EXPECT_EQ(Shared<Problems>().All(), std::vector<std::string>{"missing sprite: Nowhere/coin"});
}

TEST_F(BakedPackage, TheFirstGroupedSpriteOfANameWinsWhateverItsCase) {
  Node& root = Instantiate(Shared<TemplateLibrary>().Parse(
                               R"(<SpriteManager default="UI/white" atlases="Nowhere Icon">
         <group name="Icons" sprites="Icon/star"/>
         <group sprites="UI/star UI/coin"/></SpriteManager>)"),
                           nullptr);
  SpriteManager& sprites = root.Require<SpriteManager>();
  ASSERT_EQ(sprites.spriteValues.size(), 2u);
  EXPECT_EQ(sprites.spriteValues[0].GroupName, "Icons");
  EXPECT_EQ(sprites.SpritesMap.at("star"), Shared<SpriteLibrary>().Find("Icon/star"));
  // Three sprites are grouped, but both stars share one key, which leaves star and coin.
  EXPECT_EQ(sprites.SpritesMap.size(), 2u);

  // Coin is emptied before the erase, which moves this group from index 1 to 0.
  sprites.spriteValues[1].Sprites[1] = nullptr;
  sprites.spriteValues.erase(sprites.spriteValues.begin());
  sprites.ResetSpriteKey();
  EXPECT_EQ(sprites.SpritesMap.at("star"), Shared<SpriteLibrary>().Find("UI/star"));
  EXPECT_FALSE(sprites.SpritesMap.contains("coin")) << "an empty place is only logged";

  // An atlas that is not there is passed over.
  ASSERT_EQ(sprites.spriteAtlas.size(), 2u);
  // The missing atlas keeps its place as null here, while SpriteAtlasList leaves it out, so Icon
  // is first there.
  EXPECT_FALSE(sprites.spriteAtlas[0]);
  ASSERT_EQ(sprites.SpriteAtlasList.size(), 1u);
  EXPECT_EQ(sprites.SpriteAtlasList[0]->Name(), "Icon");
}

}  // namespace
}  // namespace lanefall
