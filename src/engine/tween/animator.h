#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/track.h"

namespace lanefall::inline engine {

// Plays keyframes that a template holds, one state at a time.
//
//   <Animator>
//     <state name="Idle" loop="true"><track y="0:0 0.8:12 1.6:0" ease="InOutSine"/></state>
//     <state name="Hit" next="Idle"><track node="Ring" scale="0:0.5 0.3:1.4" alpha="0:1 0.3:0"/></state>
//   </Animator>
//
// A trigger starts the state of its name. The first state, or the one named by `start` ("none" for none),
// plays whenever the animator is enabled. A state lasts until its last key, or for `length`, and then loops,
// goes on to `next`, or holds. Tracks written directly in the animator make one looping state. `speed` scales
// time, and `unscaled` ignores the time scale. track.h lists what a track can move.
class Animator : public Component {
 public:
  // Starts the state at the next frame in which the animator runs. An unknown trigger is a problem.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // Starts the state at once.
  void Play(std::string_view name);

  bool HasState(std::string_view name) const;
  // The name of the state that plays or holds; empty with none.
  std::string_view CurrentState() const;
  void SetSpeed(float speed) { speed_ = speed; }

  // Raised with the name of a state that does not loop, when it reaches its end.
  Event<const std::string&> onStateEnd;

  void Configure(Fields& fields) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  static constexpr int kNone = -1;

  struct State {
    std::string name;
    std::string next;
    bool loop = false;
    float length = 0;
    std::vector<Track> tracks;
  };

  static void ReadTracks(Fields& fields, Node& self, State& state);
  int IndexOf(std::string_view name) const;
  int Require(std::string_view name) const;
  void Enter(int state);
  void Pose();

  std::vector<State> states_;
  int start_ = 0;
  int current_ = kNone;
  int triggered_ = kNone;
  float time_ = 0;
  float speed_ = 1;
  bool ended_ = false;
  bool unscaled_ = false;
};

}  // namespace lanefall::inline engine
