/*
 * Plays named states made of keyframe tracks, one at a time. Configure reads the states into a
 * vector, and from then on they are known by their index, with kNone for no state. Each Update
 * either enters the state of a waiting trigger, or moves the time on, poses the tracks and deals
 * with the end of the state.
 */
#include "engine/tween/animator.h"

#include "engine/base/clock.h"
#include "engine/base/registry.h"

namespace lanefall::inline engine {

LANEFALL_COMPONENT(Animator);

void Animator::ReadTracks(Fields& fields, Node& self, State& state) {
  fields.Each("track", [&](Fields& track) { Track::Read(track, self, state.tracks); });
  for (const Track& track : state.tracks) state.length = std::max(state.length, track.Length());
  // Read last, so a given length wins over the last key: tracks that end at 0.3 and 1.2 make 1.2,
  // unless `length` says otherwise.
  fields.Read("length", state.length);
}

void Animator::Configure(Fields& fields) {
  fields.Read("speed", speed_);
  fields.Read("unscaled", unscaled_);

  State idle;
  idle.name = "Idle";
  idle.loop = true;
  ReadTracks(fields, GetNode(), idle);
  // Goes in before the named states, so it has index 0 and is the default start.
  if (!idle.tracks.empty()) states_.push_back(std::move(idle));
  fields.Each("state", [this](Fields& stateFields) {
    State& state = states_.emplace_back();
    stateFields.Read("name", state.name);
    stateFields.Read("next", state.next);
    stateFields.Read("loop", state.loop);
    ReadTracks(stateFields, GetNode(), state);
  });

  const auto check = [&](const std::string& name) {
    if (!name.empty() && !HasState(name)) fields.Complain("unknown state \"" + name + "\"");
  };
  // Checked once all states are read, since `next` may name a later one.
  for (const State& state : states_) check(state.next);
  start_ = states_.empty() ? kNone : 0;
  if (std::string start; fields.Read("start", start)) {
    if (start != "none") check(start);
    start_ = IndexOf(start);
  }
}

int Animator::IndexOf(std::string_view name) const {
  const auto found = std::ranges::find(states_, name, &State::name);
  return found == states_.end() ? kNone : static_cast<int>(found - states_.begin());
}

int Animator::Require(std::string_view name) const {
  const int state = IndexOf(name);
  if (state == kNone) ReportProblem("missing animator state", GetNode().Path() + ": " + std::string(name));
  return state;
}

bool Animator::HasState(std::string_view name) const { return IndexOf(name) != kNone; }

std::string_view Animator::CurrentState() const {
  return current_ == kNone ? std::string_view() : states_[current_].name;
}

// Only one trigger waits at a time: a second replaces the first, and an unknown name leaves none.
void Animator::SetTrigger(std::string_view name) { triggered_ = Require(name); }

void Animator::ResetTrigger(std::string_view name) {
  if (triggered_ == IndexOf(name)) triggered_ = kNone;
}

void Animator::Play(std::string_view name) {
  // While the animator is inactive the state is also left as a trigger, because OnEnable will
  // enter the start state and the next Update must then return to this one.
  triggered_ = IsActiveAndEnabled() ? kNone : IndexOf(name);
  Enter(Require(name));
}

void Animator::OnEnable() { Enter(start_); }

void Animator::Enter(int state) {
  current_ = state;
  time_ = 0;
  ended_ = false;
  Pose();
}

void Animator::Pose() {
  if (current_ == kNone) return;
  for (const Track& track : states_[current_].tracks) track.Apply(time_);
}

void Animator::Update() {
  if (triggered_ != kNone) return Enter(std::exchange(triggered_, kNone));
  if (current_ == kNone || ended_) return;
  const State& state = states_[current_];
  const Clock& clock = Shared<Clock>();
  time_ += speed_ * (unscaled_ ? clock.UnscaledDeltaTime() : clock.DeltaTime());
  // With a length of 1.6, a time of 1.7 becomes 0.1. A loop of length 0 is kept out, as `fmod`
  // would give NaN; it counts as ended and is posed just once more.
  if (state.loop && state.length > 0) time_ = std::fmod(time_, state.length);
  ended_ = time_ >= state.length;
  Pose();
  if (!ended_ || state.loop) return;
  // Entered before the event is raised, so that a handler which calls Play has the last word.
  // `state` still refers to the one that ended.
  if (!state.next.empty()) Enter(IndexOf(state.next));
  onStateEnd.Raise(state.name);
}

}  // namespace lanefall::inline engine
