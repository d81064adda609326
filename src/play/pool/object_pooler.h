#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/node.h"
#include "resources/resource_manager.h"

namespace lanefall::inline play {

// A component, on the top node of a pooled template, that wants to know when it is handed out and back.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void Spawn() {}
  virtual void Despawn() {}
  virtual bool CanDespawn() const { return true; }
};

// Keeps the tiles and effects of a round, so that none is built while the music plays.
//
// There is one pool for each template. An object is free whenever it is not active in the scene: hand it back
// with `Despawn`, or just hide it or its parent. Every scene load empties the pools.
class ObjectPooler : public Singleton<ObjectPooler> {
 public:
  ObjectPooler();

  // A free object, or else a new one, made active as the last child of `parent` (without one, where it is not
  // drawn). It keeps the offsets that it was left with. Null when there is no such template.
  Node* Spawn(ResType type, std::string_view name, Node* parent = nullptr);
  // Sees to it that `count` objects are free, and gives them; they stay active only with `show`.
  std::vector<Node*> PreSpawn(ResType type, std::string_view name, int count, bool show = false);
  // Hides an object, whether it is pooled or not. Null does nothing.
  void Despawn(Node* object);
  // Destroys every pooled object.
  void Reset();

 private:
  struct ObjectPool {
    ResType type;
    std::string name;
    TemplatePtr source;
    std::vector<Ref<Node>> items;
    // The search goes on from here, so that the objects take turns.
    std::size_t next = 0;
  };

  ObjectPool& PoolOf(ResType type, std::string_view name);
  static Node* FindFree(ObjectPool& pool);
  Node& Store();

  std::list<ObjectPool> pools_;
  Ref<Node> store_;
};

}  // namespace lanefall::inline play
