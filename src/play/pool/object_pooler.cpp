#include "play/pool/object_pooler.h"

#include "core/game_log.h"
#include "engine/scene/world.h"

namespace lanefall::inline play {
namespace {

constexpr auto kRootPoolName = "Pooled Objects";

void TellPoolables(const Node& object, void (IPoolable::*tell)()) {
  for (const auto& component : object.Components()) {
    if (auto* poolable = dynamic_cast<IPoolable*>(component.get())) (poolable->*tell)();
  }
}

}  // namespace

ObjectPooler::ObjectPooler() { Shared<World>().onSceneLoaded.Bind(this, &ObjectPooler::Reset); }

Node* ObjectPooler::Spawn(ResType type, std::string_view name, Node* parent) {
  ObjectPool& pool = PoolOf(type, name);
  if (!pool.source) {
    GameLog::Error("Object pool entry '{}' needs a prefab attached", name);
    return nullptr;
  }
  if (!parent) parent = &Store();

  Node* object = FindFree(pool);
  if (object) {
    // One that is free only because its parent is hidden must start afresh too.
    object->SetActive(false);
    object->SetParent(parent);
  } else {
    object = pool.items.emplace_back(InstantiateInactive(pool.source, parent)).Get();
  }
  object->SetActive(true);
  TellPoolables(*object, &IPoolable::Spawn);
  return object;
}

std::vector<Node*> ObjectPooler::PreSpawn(ResType type, std::string_view name, int count, bool show) {
  std::vector<Node*> objects;
  while (std::ssize(objects) < count) {
    Node* object = Spawn(type, name);
    if (!object) break;
    objects.push_back(object);
  }
  for (Node* object : objects) object->SetActive(show);
  return objects;
}

void ObjectPooler::Despawn(Node* object) {
  if (!object) return;
  TellPoolables(*object, &IPoolable::Despawn);
  object->SetActive(false);
}

void ObjectPooler::Reset() {
  for (ObjectPool& pool : pools_) {
    for (const Ref<Node>& object : std::exchange(pool.items, {})) {
      if (object) object->Destroy();
    }
  }
}

ObjectPooler::ObjectPool& ObjectPooler::PoolOf(ResType type, std::string_view name) {
  for (ObjectPool& pool : pools_) {
    if (pool.type == type && pool.name == name) return pool;
  }
  pools_.push_back({type, std::string(name), ResourceManager::Instance().Load<TemplatePtr>(type, name), {}});
  return pools_.back();
}

Node* ObjectPooler::FindFree(ObjectPool& pool) {
  std::erase_if(pool.items, [](const Ref<Node>& object) { return !object; });
  for (std::size_t looks = pool.items.size(); looks > 0; --looks) {
    Node& object = *pool.items[pool.next++ % pool.items.size()];
    if (!object.ActiveInHierarchy()) return &object;
  }
  return nullptr;
}

// It is active, or all that stands in it would count as free; so it lies far off the screen instead.
Node& ObjectPooler::Store() {
  constexpr Vec2 kOffScreen{-1e5f, -1e5f};
  if (!store_) {
    store_ = Node::Create(kRootPoolName);
    store_->SetAnchoredPosition(kOffScreen);
  }
  return *store_;
}

}  // namespace lanefall::inline play
