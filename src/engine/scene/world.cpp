/*
 * Keeps the list of enabled components and drives their hooks pass by pass. Each running component
 * knows its index in running_, so Dismiss can blank its place at once while a pass goes on by
 * index. Destroyed nodes and components are only queued until FreeDestroyed, which also closes the
 * gaps and must not run inside a pass, since it moves components to new places.
 */
#include "engine/scene/world.h"

#include "engine/base/registry.h"
#include "engine/scene/template.h"

namespace lanefall::inline engine {
namespace {
constexpr std::size_t kUsualComponents = 4096;
}

World::World() : root_(new Node("")) {
  root_->activeInHierarchy_ = true;
  root_->SetPivot({0, 0});
  running_.reserve(kUsualComponents);
  unsettled_.reserve(kUsualComponents);
}

World::~World() = default;

bool World::LoadScene(std::string_view name) {
  // Loaded before anything is destroyed, so a missing scene leaves the old one standing.
  const TemplatePtr scene = Shared<TemplateLibrary>().Load("Scenes/" + std::string(name));
  if (!scene) return false;
  // A copy, because Destroy takes the node out of children_.
  for (Node* top : std::vector(root_->children_)) {
    if (!top->keptAcrossScenes_) top->Destroy();
  }
  sceneName_ = name;
  Instantiate(scene, nullptr);
  onSceneLoaded.Raise(sceneName_);
  return true;
}

void World::Enlist(Component& component) {
  component.slot_ = static_cast<int>(running_.size());
  running_.push_back(&component);
  hasNewcomers_ |= !component.started_;
}

void World::Dismiss(Component& component) {
  running_[std::exchange(component.slot_, Component::kNotRunning)] = nullptr;
  hasGaps_ = true;
}

void World::StartNewcomers() {
  // Cleared before the loop: an OnStart may enlist newcomers, which set it again and, as size() is
  // read anew each turn, are started in this same loop.
  if (!std::exchange(hasNewcomers_, false)) return;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    Component* component = running_[i];
    if (component && !std::exchange(component->started_, true)) Guarded([&] { component->OnStart(); });
  }
}

// A component that is enabled during a pass waits for the next one.
template <class Hook>
void World::ForEachRunning(Hook hook) {
  StartNewcomers();
  for (std::size_t i = 0, end = running_.size(); i < end; ++i) {
    if (Component* component = running_[i]) Guarded([&] { hook(*component); });
  }
}

void World::FixedUpdate() {
  ForEachRunning([](Component& component) { component.FixedUpdate(); });
}

void World::Update() {
  ForEachRunning([](Component& component) { component.Update(); });
}

void World::LateUpdate() {
  ForEachRunning([](Component& component) { component.LateUpdate(); });
}

void World::TellFocus(bool focused) {
  ForEachRunning([=](Component& component) { component.OnApplicationFocus(focused); });
}

void World::TellPause(bool paused) {
  ForEachRunning([=](Component& component) { component.OnApplicationPause(paused); });
}

void World::FreeDestroyed() {
  // A destructor may destroy more.
  while (!destroyedComponents_.empty() || !destroyedNodes_.empty()) {
    // Held until the end of this turn, so that node_ below is still valid while the components go.
    const auto nodes = std::exchange(destroyedNodes_, {});
    for (Component* component : std::exchange(destroyedComponents_, {})) {
      auto& siblings = component->node_->components_;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      const std::unique_ptr<Component> freed = std::move(*place);
      siblings.erase(place);
    }
  }
  if (!std::exchange(hasGaps_, false)) return;
  std::erase(running_, nullptr);
  // With A, a gap and C, C moves from 2 to 1 and its slot must follow, or Dismiss would blank the
  // wrong place.
  for (std::size_t i = 0; i < running_.size(); ++i) running_[i]->slot_ = static_cast<int>(i);
}

// The youngest first, and again for any singleton that a farewell brought back.
void World::DestroyAll() {
  while (!root_->children_.empty()) root_->children_.back()->Destroy();
  FreeDestroyed();
}

}  // namespace lanefall::inline engine
