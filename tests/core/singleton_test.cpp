/*
 * Checks that a MonoSingleton is created on first use, or taken from the scene if a component is
 * already there, and that Init runs once a run. Inits is shared state that counts those calls and
 * starts afresh on Restart().
 */
#include "core/singleton.h"

#include "engine/scene/node.h"
#include "support/core_test.h"

namespace lanefall {
namespace {

struct Inits {
  int count = 0;
};

struct Manager : MonoSingleton<Manager> {
  // Adds 100 if Instance() is another object, so a count of 1 also proves that the object was
  // registered before Init.
  void Init() override { Shared<Inits>().count += &Instance() == this ? 1 : 100; }
};

using SingletonTest = CoreTest;

TEST_F(SingletonTest, IsMadeOnFirstUseAndSetUpOnceARun) {
  EXPECT_EQ(Manager::Find(), nullptr);
  const Ref<Manager> first = Manager::Instance();
  EXPECT_EQ(first->GetNode().Name(), "Manager(Singleton) ");
  EXPECT_EQ(&Manager::Instance(), first.Get());

  first->GetNode().Destroy();
  EXPECT_TRUE(Manager::Instance().IsAlive());
  EXPECT_EQ(Shared<Inits>().count, 1);

  Restart();
  Manager::Instance();
  EXPECT_EQ(Shared<Inits>().count, 1);
}

TEST_F(SingletonTest, TheFirstInTheSceneStaysAndASecondIsDestroyed) {
  const Ref<Manager> first = Node::Create("First").AddComponent<Manager>();
  Node& second = Node::Create("Second");
  second.AddComponent<Manager>();
  EXPECT_EQ(second.GetComponent<Manager>(), nullptr);
  EXPECT_EQ(&Manager::Instance(), first.Get());
  EXPECT_EQ(Shared<Inits>().count, 1);
}

}  // namespace
}  // namespace lanefall
