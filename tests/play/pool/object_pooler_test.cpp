#include "play/pool/object_pooler.h"

#include "engine/scene/world.h"
#include "support/resources_test.h"

namespace lanefall {
namespace {

using testing::UnorderedElementsAreArray;

class ObjectPoolerTest : public ResourcesTest {
 protected:
  static ObjectPooler& Pools() { return ObjectPooler::Instance(); }
  static Node* Spawn(Node* parent = nullptr) { return Pools().Spawn(ResType::pathItem, "GameTouch", parent); }
};

TEST_F(ObjectPoolerTest, ReusesWhateverIsNotOnShow) {
  Node& lane = Node::Create("Lane");
  Node* first = Spawn(&lane);
  Node* second = Spawn();
  EXPECT_NE(first, second);

  Pools().Despawn(second);
  EXPECT_EQ(Spawn(), second);
  lane.SetActive(false);
  EXPECT_EQ(Spawn(), first);
  EXPECT_TRUE(first->ActiveInHierarchy());
}

TEST_F(ObjectPoolerTest, PreSpawningAgainMakesNothing) {
  const auto made = Pools().PreSpawn(ResType::pathItem, "GameTouch", 3);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_FALSE(made[0]->ActiveSelf());
  EXPECT_THAT(Pools().PreSpawn(ResType::pathItem, "GameTouch", 3), UnorderedElementsAreArray(made));
}

TEST_F(ObjectPoolerTest, ForgetsWhatIsDestroyedAndStartsEachSceneEmpty) {
  Spawn()->Destroy();
  Frame();
  Node& lasting = Node::Create("Lasting");
  lasting.KeepAcrossScenes();
  const Ref<Node> object = Spawn(&lasting);
  ASSERT_TRUE(object);

  Shared<World>().LoadScene("Game01");
  EXPECT_FALSE(object);
  Frame();
  EXPECT_TRUE(Spawn()->ActiveInHierarchy());
}

TEST_F(ObjectPoolerTest, AMissingTemplateIsAProblemAndGivesNothing) {
  EXPECT_EQ(Pools().Spawn(ResType::effect, "nothing"), nullptr);
  EXPECT_EQ(Shared<Problems>().All().size(), 1u);
  Shared<Problems>().Clear();
}

}  // namespace
}  // namespace lanefall
