/*
 * Exercises the pools that hand out scene nodes and take them back. A pool is made at the first
 * request for a template and found again by a name built from type and template. An object is free
 * when it is not on show, whether it was handed back or a parent was hidden, and a free one is
 * used before another is made. The counters and the item list show which of the two happened.
 */
#include "play/pool/object_pooler.h"

#include "engine/base/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/resources_test.h"

namespace lanefall {
namespace {

using testing::UnorderedElementsAreArray;

// Counts what the pool tells it.
class PoolRecorder : public Component, public IPoolable {
 public:
  void Spawn() override { ++spawns; }
  void Despawn() override { ++despawns; }

  int spawns = 0, despawns = 0;
};
// Registered so that a template can name it as a tag, as the hand-made pool below does.
LANEFALL_COMPONENT(PoolRecorder);

class ObjectPoolerTest : public ResourcesTest {
 protected:
  static constexpr std::string_view kTouchPool = "pathItem_GameTouch";

  static ObjectPooler& Pools() { return ObjectPooler::Instance(); }
  static Node* Spawn(Node* parent = nullptr) { return Pools().Spawn(ResType::pathItem, "GameTouch", parent); }
  // The pool must exist by now, so a test spawns something before it asks for this.
  static ObjectPooler::ObjectPool& TouchPool() { return *Pools().GetPoolForPrefab(kTouchPool); }
};

TEST_F(ObjectPoolerTest, ReusesWhateverIsNotOnShow) {
  Node& lane = Node::Create("Lane");
  Node* first = Spawn(&lane);
  Node* second = Spawn();
  EXPECT_NE(first, second);
  EXPECT_EQ(TouchPool().Created, 2);

  Pools().Despawn(second);
  EXPECT_EQ(Spawn(), second);
  // The first object was never handed back; hiding its lane is enough to free it. Spawned without
  // a parent, it must also leave that lane, or it would stay hidden.
  lane.SetActive(false);
  EXPECT_EQ(Spawn(), first);
  EXPECT_TRUE(first->ActiveInHierarchy());
  EXPECT_EQ(TouchPool().Created, 2);
  // One for each reuse: the second object, then the first.
  EXPECT_EQ(TouchPool().Recycles, 2);
}

TEST_F(ObjectPoolerTest, APoolMadeOnDemandStandsUnderTheRootAndCanFillItself) {
  Node* object = Spawn();
  ObjectPooler::ObjectPool& pool = TouchPool();
  EXPECT_EQ(pool.Id, kTouchPool);
  EXPECT_EQ(pool.AmountToPool, 25);
  EXPECT_TRUE(pool.ShouldExpand);
  ASSERT_TRUE(pool.ParentPoolObject);
  EXPECT_EQ(pool.ParentPoolObject->Name(), kTouchPool);
  EXPECT_EQ(pool.ParentPoolObject->Parent()->Name(), ObjectPooler::RootPoolName);
  EXPECT_EQ(object->Parent(), pool.ParentPoolObject.Get());
  EXPECT_EQ(Pools().GetContainer(object->InstanceId())->Object.Get(), object);

  Pools().CreatePools();
  // Filling adds the full 25 to the one object already there.
  EXPECT_EQ(pool.Items.size(), 26u);
  EXPECT_EQ(pool.ParentPoolObject->Children().size(), 26u);
}

TEST_F(ObjectPoolerTest, PreSpawningAgainMakesNothing) {
  const auto made = Pools().PreSpawn(ResType::pathItem, "GameTouch", 12);
  ASSERT_EQ(made.size(), 12u);
  EXPECT_TRUE(std::ranges::none_of(made, &Node::ActiveSelf));
  // Objects made in advance are inactive and therefore free, so the same twelve come back, in
  // whatever order.
  EXPECT_THAT(Pools().PreSpawn(ResType::pathItem, "GameTouch", 12), UnorderedElementsAreArray(made));
  EXPECT_EQ(TouchPool().Created, 12);
}

TEST_F(ObjectPoolerTest, APoolThatMayNotExpandGivesNothingWhenAllAreInUse) {
  Node* only = Spawn();
  TouchPool().ShouldExpand = false;
  EXPECT_EQ(Spawn(), nullptr);
  Pools().Despawn(only);
  EXPECT_EQ(Spawn(), only);
  EXPECT_EQ(TouchPool().Items.size(), 1u);
}

// Dropping a destroyed object does not cut the search short: every other container is still looked at.
TEST_F(ObjectPoolerTest, AFreeObjectBehindADestroyedOneIsFound) {
  for (int i = 0; i < 3; ++i) Spawn();
  // A reference to the live list, so the size checked at the end is the current one.
  const std::list<ObjectPooler::GameObjectContainer*>& items = TouchPool().Items;
  ASSERT_EQ(items.size(), 3u);
  // The first container loses its object, the middle one stays in use, and only the last is free.
  Node* destroyed = items.front()->Object.Get();
  Node* free = items.back()->Object.Get();
  destroyed->Destroy();
  Frame();
  Pools().Despawn(free);
  TouchPool().ShouldExpand = false;

  EXPECT_EQ(Spawn(), free);
  // The destroyed object's container is gone from the list, but the count of objects made does not
  // go down.
  EXPECT_EQ(TouchPool().Items.size(), 2u);
  EXPECT_EQ(TouchPool().Created, 3);
}

TEST_F(ObjectPoolerTest, ForgetsWhatIsDestroyedAndStartsEachSceneEmpty) {
  Node* outsider = Spawn();
  // Read while the node is still alive, to look it up after it has gone.
  const int outsiderId = outsider->InstanceId();
  outsider->Destroy();
  Frame();
  Node& lasting = Node::Create("Lasting");
  // The parent outlives the change of scene, so if the pooled object goes, it is the reset that
  // removed it.
  lasting.KeepAcrossScenes();
  const Ref<Node> object = Spawn(&lasting);
  ASSERT_TRUE(object);
  EXPECT_EQ(Pools().GetContainer(outsiderId), nullptr);
  EXPECT_EQ(TouchPool().Items.size(), 1u);

  ObjectPooler::ObjectPool* pool = &TouchPool();
  const std::size_t pools = Pools().Pools.size();
  // The log may hold this line from earlier resets, so the count is compared with the one before
  // the load.
  const auto resets = [] {
    return std::ranges::count(RecentLog(), "[DEBUG]--Resetting Object Pools", &LogLine::text);
  };
  const auto resetsBefore = resets();
  Shared<World>().LoadScene("Game01");
  EXPECT_FALSE(object);
  EXPECT_EQ(resets(), resetsBefore + 1);
  EXPECT_TRUE(pool->Items.empty());
  Frame();
  EXPECT_TRUE(Spawn()->ActiveInHierarchy());
  // The reset empties a pool but keeps the pool itself, so the pointer taken before the load still
  // holds.
  EXPECT_EQ(&TouchPool(), pool);
  EXPECT_EQ(Pools().Pools.size(), pools);
  // The outsider, the object under the lasting node and the one just spawned: the count runs on
  // across scenes.
  EXPECT_EQ(pool->Created, 3);
}

TEST_F(ObjectPoolerTest, OnlyPooledObjectsHearThatTheyAreHandedOutAndBack) {
  ObjectPooler::ObjectPool& pool = Pools().Pools.emplace_back();
  pool.ObjectToPool = Shared<TemplateLibrary>().Parse("<Node><PoolRecorder/></Node>");
  // The name must be the type, an underscore and the template's name, or the spawn below would not
  // find this pool.
  pool.PoolName = "effect_Recorder";
  pool.AmountToPool = 1;
  Pools().CreatePools();

  Node* pooled = Pools().Spawn(ResType::effect, "Recorder");
  ASSERT_NE(pooled, nullptr);
  Pools().Despawn(pooled);
  const auto& recorder = pooled->Require<PoolRecorder>();
  EXPECT_EQ(recorder.spawns, 1);
  EXPECT_EQ(recorder.despawns, 1);

  Node& loose = Node::Create("Loose");
  const auto& looseRecorder = loose.AddComponent<PoolRecorder>();
  // A node from no pool is merely hidden, and its component is not told.
  Pools().Despawn(&loose);
  EXPECT_EQ(looseRecorder.despawns, 0);
  EXPECT_FALSE(loose.ActiveSelf());
}

TEST_F(ObjectPoolerTest, AMissingTemplateIsAProblemAndGivesNothing) {
  EXPECT_EQ(Pools().Spawn(ResType::effect, "nothing"), nullptr);
  // The second failure must find the pool left by the first instead of adding another of the same
  // name.
  EXPECT_EQ(Pools().Spawn(ResType::effect, "nothing"), nullptr);
  EXPECT_EQ(std::ranges::count(Pools().Pools, "effect_nothing", &ObjectPooler::ObjectPool::PoolName), 1);
  EXPECT_EQ(Pools().GetPoolForPrefab("effect_nothing")->Created, 0);
  EXPECT_FALSE(Shared<Problems>().All().empty());
  Shared<Problems>().Clear();
}

}  // namespace
}  // namespace lanefall
