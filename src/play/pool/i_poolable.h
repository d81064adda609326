#pragma once

namespace lanefall::inline play {

// A component, on the top node of a pooled template, that wants to know when its object is handed out and
// back. It hears of that only while the object belongs to a pool.
class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void Spawn() {}
  virtual void Despawn() {}
  virtual bool CanDespawn() const { return true; }
};

}  // namespace lanefall::inline play
