#pragma once

#include <cstdint>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace lanefall::inline engine {

class Fields;
class Node;
enum class Role : std::uint8_t;

// A behaviour or a look, attached to a node.
//
// `OnCreate` and `OnEnable` run inside the call that first activates the node, and `OnStart` before the first
// update. An exception in any of the hooks is reported, and the frame goes on.
class Component : public Object {
 public:
  Node& GetNode() const { return *node_; }
  // Switches the whole node, where `SetEnabled` switches this component alone.
  void SetActive(bool active);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return slot_ != kNotRunning; }

  // Disables the component at once and takes it off its node at the end of the frame.
  void Destroy();

  // Does nothing on an inactive node. With an `owner`, the routine also ends when that does.
  RoutineHandle StartRoutine(Routine routine, const Object* owner = nullptr);
  void StopAllRoutines();

  // Reads the component's attributes in a template (see fields.h). It runs when the template's whole tree is
  // built and before any of it is activated; the bake runs it too, so it must do nothing but read.
  virtual void Configure(Fields&) {}

  // The mark by which the toolkit's passes over the whole tree find their components without a cast.
  Role GetRole() const { return role_; }

 protected:
  void SetRole(Role role) { role_ = role; }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Runs inside the call that destroys the component, if `OnCreate` ran.
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class Node;
  friend class World;
  static constexpr int kNotRunning = -1;

  // Calls the hooks that bring the component in line with its own and its node's switches.
  void Settle();
  void End();

  Node* node_ = nullptr;
  int slot_ = kNotRunning;
  Role role_{};
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool ending_ = false;
  bool hasRoutines_ = false;
};

}  // namespace lanefall::inline engine
