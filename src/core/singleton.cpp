#include "core/singleton.h"

#include "core/game_log.h"
#include "engine/scene/node.h"

namespace lanefall::inline core {

void MonoSingletonBase::Spawn(Seat& seat, std::unique_ptr<MonoSingletonBase> component) {
  MonoSingletonBase& manager = *component;
  const std::string name = TypeName(typeid(manager));
  GameLog::Debug("Creating the one {}", name);

  // Seated before any of its hooks run, since they may ask for the instance.
  seat.holder = &manager;
  Node& node = Node::Create(name + "(Singleton) ");
  node.KeepAcrossScenes();
  node.Attach(std::move(component));
  manager.InitOnce(seat);
}

void MonoSingletonBase::Claim(Seat& seat) {
  if (seat.holder && seat.holder != this) {
    GameLog::Error("Another instance of " + TypeName(typeid(*this)) +
                   " is already exist! Destroying self...");
    Destroy();
    return;
  }
  seat.holder = this;
  GetNode().KeepAcrossScenes();
  InitOnce(seat);
}

void MonoSingletonBase::InitOnce(Seat& seat) {
  if (!std::exchange(seat.isInitialized, true)) Init();
}

}  // namespace lanefall::inline core
