/*
 * Finds or creates a pool under a key built from kind and name, then takes an inactive object from
 * it or clones its template. `Map` owns the containers; each pool's `Items` only points into it,
 * and each container points back to its pool. `Pools` is a list and `Map` an `unordered_map`, so
 * these pointers survive growth, but whatever drops a container must clear both `Items` and `Map`.
 * Whether an object is free is not stored: each search reads it from the scene, and that is also
 * when containers whose node has gone are dropped.
 */
#include "play/pool/object_pooler.h"

#include "core/game_log.h"
#include "engine/scene/world.h"

namespace lanefall::inline play {
namespace {

// These strings begin the pool keys, so changing a spelling changes the key under which
// `GetPoolForPrefab` finds the pool.
std::string_view NameOf(ResType type) {
  switch (type) {
    case ResType::uiWnd:
      return "uiWnd";
    case ResType::uiWndItem:
      return "uiWndItem";
    case ResType::audioClipMuisc:
      return "audioClipMuisc";
    case ResType::audioClipFx:
      return "audioClipFx";
    case ResType::audioFever:
      return "audioFever";
    case ResType::player:
      return "player";
    case ResType::path:
      return "path";
    case ResType::pathItem:
      return "pathItem";
    case ResType::effect:
      return "effect";
    case ResType::roleSkin:
      return "roleSkin";
    case ResType::weapon:
      return "weapon";
    case ResType::tex:
      return "tex";
    case ResType::mat:
      return "mat";
    case ResType::animator:
      return "animator";
  }
  return "unknown";
}

void Tell(const ObjectPooler::GameObjectContainer& container, void (IPoolable::*tell)()) {
  // The raw `poolable` pointer is good only while its component lives, so the `Ref` beside it is
  // tested first.
  for (const auto& [component, poolable] : container.PoolingEnabledComponents) {
    if (component) (poolable->*tell)();
  }
}

}  // namespace

ObjectPooler::ObjectPooler() {
  constexpr std::size_t kLongestKey = 64;
  key_.reserve(kLongestKey);
  Shared<World>().onSceneLoaded.Bind(this, &ObjectPooler::OnSceneLoaded);
}

void ObjectPooler::OnSceneLoaded() {
  GameLog::Debug("Resetting Object Pools");
  Reset();
}

Node* ObjectPooler::Spawn(ResType type, std::string_view name, Node* parent) {
  key_.assign(NameOf(type)).append("_").append(name);
  ObjectPool* pool = GetPoolForPrefab(key_);
  if (!pool) {
    // The new pool has no `Id` yet. It has nothing free and may expand by default, so this same
    // call goes on to `CreatePooledObject`, which sets it.
    pool = &Pools.emplace_back();
    pool->ObjectToPool = ResourceManager::Instance().Load<TemplatePtr>(type, name);
    pool->PoolName = key_;
    pool->resType = type;
  }

  if (GameObjectContainer* free = FindFreePoolItem(*pool)) {
    ++pool->Recycles;
    ++free->Spawns;
    RecycleItem(*free, parent);
    return free->Object.Get();
  }
  if (!pool->ShouldExpand) return nullptr;
  GameObjectContainer* made = CreatePooledObject(*pool);
  ++pool->Expands;
  if (!made) return nullptr;
  ++made->Spawns;
  RecycleItem(*made, parent);
  return made->Object.Get();
}

std::vector<Node*> ObjectPooler::PreSpawn(ResType type, std::string_view name, int count, bool show) {
  // Each stays active until the end, so the pool grows until it holds `count` of them.
  std::vector<Node*> objects;
  // With `count` 5 and two objects free, two calls reuse those and three make new ones. Nulls are
  // left out, so the result can be shorter than `count`.
  for (int i = 0; i < count; ++i) {
    if (Node* object = Spawn(type, name)) objects.push_back(object);
  }
  if (!show) {
    for (Node* object : objects) object->SetActive(false);
  }
  return objects;
}

void ObjectPooler::Despawn(Node* object) {
  if (!object) return;
  if (GameObjectContainer* container = GetContainer(object->InstanceId())) {
    ++container->Despawns;
    // The components are told before the object is hidden. Hiding it by other means frees it too,
    // but then they hear nothing.
    Tell(*container, &IPoolable::Despawn);
  }
  object->SetActive(false);
}

void ObjectPooler::Reset() {
  for (ObjectPool& pool : Pools) {
    for (GameObjectContainer* container : pool.Items) {
      if (container->Object) container->Object->Destroy();
      container->Object = {};
      container->Pool = nullptr;
      container->PoolingEnabledComponents.clear();
    }
    pool.Items.clear();
    pool.ParentPoolObject = {};
  }
  // Cleared last, because the pointers in `Items` lead to containers that live in `Map`.
  Map.clear();
}

void ObjectPooler::CreatePools() {
  for (ObjectPool& pool : Pools) {
    for (int i = 0; i < pool.AmountToPool; ++i) CreatePooledObject(pool);
  }
}

ObjectPooler::ObjectPool* ObjectPooler::GetPoolForPrefab(std::string_view id) {
  for (ObjectPool& pool : Pools) {
    if (pool.Id == id) return &pool;
  }
  return nullptr;
}

ObjectPooler::GameObjectContainer* ObjectPooler::GetContainer(int instanceId) {
  const auto found = Map.find(instanceId);
  return found == Map.end() ? nullptr : &found->second;
}

ObjectPooler::GameObjectContainer* ObjectPooler::CreatePooledObject(ObjectPool& pool) {
  // Initialised even without a template, so that the next `Spawn` finds this pool rather than make another.
  if (!pool.Initialized) {
    pool.Id = pool.PoolName;
    pool.Initialized = true;
  }
  if (!pool.ObjectToPool) {
    GameLog::Error("Object pool entry '{}' needs a prefab attached", pool.PoolName);
    return nullptr;
  }

  // Looked up for the pool's first object, and again after `Reset` has cleared it.
  if (!pool.ParentPoolObject) pool.ParentPoolObject = GetParentPoolObject(pool.PoolName);
  Node& object = InstantiateInactive(pool.ObjectToPool, pool.ParentPoolObject.Get());
  GameObjectContainer& container = Map[object.InstanceId()];
  container.Pool = &pool;
  container.Object = object;
  container.ObjectId = object.InstanceId();
  for (const auto& component : object.Components()) {
    if (auto* poolable = dynamic_cast<IPoolable*>(component.get()))
      container.PoolingEnabledComponents.push_back({*component, poolable});
  }
  // At the front, a new object is the first that the next search looks at.
  pool.Items.push_front(&container);
  ++pool.Created;
  return &container;
}

Node& ObjectPooler::GetParentPoolObject(std::string_view name) {
  if (name.empty()) name = RootPoolName;
  // A hidden node is passed over, since nothing under it could be active in the scene, and its
  // objects would all seem free.
  if (Node* found = Shared<World>().Root().Search(name); found && found->ActiveInHierarchy()) return *found;

  const bool isRoot = name == RootPoolName;
  // The recursion is one level deep: the root's own name takes the null branch.
  Node& made = Node::Create(std::string(name), isRoot ? nullptr : &GetParentPoolObject(RootPoolName));
  // What stands active in it is in use, so it is kept out of sight rather than hidden.
  constexpr Vec2 kOffScreen{-1e5f, -1e5f};
  if (isRoot) made.SetAnchoredPosition(kOffScreen);
  return made;
}

// Each container is looked at once, also when one that is dropped on the way shortens the list.
ObjectPooler::GameObjectContainer* ObjectPooler::FindFreePoolItem(ObjectPool& pool) {
  // The count is fixed beforehand, as the list turns and may shrink. With A in use, B destroyed
  // and C free, A goes to the back, B goes to the back and is dropped, then C is returned, leaving
  // A, C.
  const std::size_t looks = pool.Items.size();
  for (std::size_t look = 0; look < looks; ++look) {
    pool.Items.splice(pool.Items.end(), pool.Items, pool.Items.begin());
    GameObjectContainer& container = *pool.Items.back();
    if (!container.Object) {
      // This frees the container, so the reference must not be used after it.
      DestroyContainer(container);
    } else if (container.Object->ActiveInHierarchy()) {
      ++container.TimesSkipped;
    } else {
      ++container.TimesSelected;
      return &container;
    }
  }
  return nullptr;
}

void ObjectPooler::RecycleItem(GameObjectContainer& container, Node* parent) {
  ObjectPool& pool = *container.Pool;
  if (!parent && !pool.ParentPoolObject) pool.ParentPoolObject = GetParentPoolObject(pool.PoolName);
  Node& object = *container.Object;
  // One that is free only because its parent is hidden must start afresh too.
  object.SetActive(false);
  // The parent is changed while the object is inactive, and `Spawn` is told only once it has been
  // switched on in its new place.
  object.SetParent(parent ? parent : pool.ParentPoolObject.Get());
  object.SetActive(true);
  ++container.Cycles;
  Tell(container, &IPoolable::Spawn);
}

void ObjectPooler::DestroyContainer(GameObjectContainer& container) {
  if (container.Pool) container.Pool->Items.remove(&container);
  // `ObjectId` was stored when the object was made, because a destroyed node can no longer be
  // asked for its id. The erase comes last, since it ends `container` itself.
  Map.erase(container.ObjectId);
}

}  // namespace lanefall::inline play
