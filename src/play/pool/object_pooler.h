#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/node.h"
#include "play/pool/i_poolable.h"
#include "resources/resource_manager.h"

namespace lanefall::inline play {

// Keeps the tiles and effects of a round, so that none is built while the music plays.
//
// There is one pool for each template, made on its first `Spawn`. An object is free whenever it is not active
// in the scene: hand it back with `Despawn`, or just hide it or its parent. Every scene load destroys the
// pooled objects; the pools stay, and fill again on demand.
class ObjectPooler : public Singleton<ObjectPooler> {
 public:
  struct ObjectPool;

  // One pooled object and what the pool knows of it.
  struct GameObjectContainer {
    struct Poolable {
      Ref<Component> component;
      IPoolable* poolable = nullptr;
    };

    ObjectPool* Pool = nullptr;
    Ref<Node> Object;
    // Those of the object's own components that are `IPoolable`, taken when it is made.
    std::vector<Poolable> PoolingEnabledComponents;
    int Cycles = 0;
    int TimesSkipped = 0, TimesSelected = 0;
    int Despawns = 0, Spawns = 0;
    // The object's instance id, its key in `Map`.
    int ObjectId = 0;
  };

  struct ObjectPool {
    TemplatePtr ObjectToPool;
    // "<kind>_<name>", as "pathItem_GameItem".
    std::string PoolName;
    // What `CreatePools` makes.
    int AmountToPool = kAmountOnDemand;
    // Whether a new object is made when none is free.
    bool ShouldExpand = true;
    ResType resType{};
    bool Initialized = false;
    // The key by which `Spawn` finds the pool: `PoolName`, once the pool is initialised.
    std::string Id;
    // Where the pool's objects are made.
    Ref<Node> ParentPoolObject;
    // Searched from the front, and each object looked at goes to the back, so that they take turns.
    std::list<GameObjectContainer*> Items;
    int Recycles = 0, Created = 0, Expands = 0;
  };

  static constexpr int kAmountOnDemand = 25;
  // The node under which the pools' own nodes stand, far off the screen.
  static constexpr std::string_view RootPoolName = "Pooled Objects";

  ObjectPooler();

  // A free object, or else a new one if the pool may expand, made active as the last child of `parent`
  // (without one, under the pool's node, where it is not drawn). It keeps the offsets that it was left with.
  // Null when there is no such template, or none is free in a pool that may not expand.
  Node* Spawn(ResType type, std::string_view name, Node* parent = nullptr);
  // Sees to it that `count` objects are free, and gives them; they stay active only with `show`.
  std::vector<Node*> PreSpawn(ResType type, std::string_view name, int count, bool show = false);
  // Hides an object, whether it is pooled or not, and tells its `IPoolable` components if it is. Null does
  // nothing.
  void Despawn(Node* object);
  // Destroys every pooled object and forgets them. The pools stay, empty.
  void Reset();
  // Makes `AmountToPool` more objects in every pool.
  void CreatePools();

  // The pool that `Spawn` hands out of for a key, as "pathItem_GameItem"; null before there is one.
  ObjectPool* GetPoolForPrefab(std::string_view id);
  // The container of a pooled object by its instance id; null for one that is not pooled.
  GameObjectContainer* GetContainer(int instanceId);

  // In the order they were made.
  std::list<ObjectPool> Pools;

 private:
  void OnSceneLoaded();
  GameObjectContainer* CreatePooledObject(ObjectPool& pool);
  Node& GetParentPoolObject(std::string_view name);
  GameObjectContainer* FindFreePoolItem(ObjectPool& pool);
  void RecycleItem(GameObjectContainer& container, Node* parent);
  void DestroyContainer(GameObjectContainer& container);

  // Every pooled object's container, by the object's instance id.
  std::unordered_map<int, GameObjectContainer> Map;
  // Kept, so that forming a key costs nothing once it has grown.
  std::string key_;
};

}  // namespace lanefall::inline play
