#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace lanefall::inline engine {

// The tree of nodes and the scene that is loaded into it, reached as Shared<World>().
class World {
 public:
  World();
  ~World();

  // Covers the screen, with its origin at the bottom left. The top nodes are its children.
  Node& Root() const { return *root_; }

  // Destroys every top node that is not kept across scenes, and builds the template "Scenes/<name>".
  // Without such a template it changes nothing and answers false.
  bool LoadScene(std::string_view name);
  const std::string& SceneName() const { return sceneName_; }
  Event<const std::string&> onSceneLoaded;

  // The first enabled T anywhere.
  template <class T>
  T* FindEnabled() const {
    for (Component* component : running_) {
      if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
  }

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  void Enlist(Component& component);
  void Dismiss(Component& component);
  void FreeLater(Node& node) { destroyedNodes_.emplace_back(&node); }
  void FreeLater(Component& component) { destroyedComponents_.push_back(&component); }

  void StartNewcomers();
  void FixedUpdate();
  void Update();
  void LateUpdate();
  void TellFocus(bool focused);
  void TellPause(bool paused);
  void FreeDestroyed();
  void DestroyAll();

  template <class Hook>
  void ForEachRunning(Hook hook);

  std::unique_ptr<Node> root_;
  std::string sceneName_;
  // In the order they were enabled. One that is disabled leaves a gap until the end of the frame.
  std::vector<Component*> running_;
  bool hasGaps_ = false;
  bool hasNewcomers_ = false;
  std::vector<Component*> unsettled_;
  std::vector<std::unique_ptr<Node>> destroyedNodes_;
  std::vector<Component*> destroyedComponents_;
};

}  // namespace lanefall::inline engine
