/*
 * Answers permission and tracking prompts from the device settings instead of asking the player. A
 * request only queues a closure; AnswerPrompts runs the queue in the next Begin phase, where each
 * closure first records that the question was asked and then reads the state through Check or
 * Tracking.
 */
#include "platform/local/local_permissions.h"

#include "engine/engine.h"
#include "platform/journal.h"

namespace lanefall::inline platform {

LocalPermissions::LocalPermissions(const Settings& settings) : device_(settings.device) {
  Engine::Current().On(FramePhase::Begin).Bind(this, &LocalPermissions::AnswerPrompts);
}

PermissionState LocalPermissions::Check(std::string_view permission) const {
  if (device_.permissions == PromptSetting::Granted) return PermissionState::Granted;
  if (!asked_.contains(permission)) return PermissionState::ShouldAsk;
  return device_.permissions == PromptSetting::Accept ? PermissionState::Granted : PermissionState::Denied;
}

void LocalPermissions::Request(const Object* owner, std::vector<std::string> permissions, Answer answer) {
  prompts_.push_back([this, watch = Watch(owner), permissions, answer] {
    std::vector<PermissionState> states;
    for (const std::string& permission : permissions) {
      // Recorded before Check, which may answer ShouldAsk until then. With the setting at accept,
      // the state goes from ShouldAsk to Granted here.
      asked_.insert(permission);
      states.push_back(Check(permission));
      Shared<Journal>().Write("permissions", "request",
                              {{"permission", permission}, {"answer", std::string(NameOf(states.back()))}});
    }
    // An ended owner loses only the callback; the asking is still recorded and journalled.
    if (watch.Alive() && answer) answer(states);
  });
}

// This system keeps no settings page for the game: the request goes to the journal alone.
bool LocalPermissions::OpenSettings() {
  Shared<Journal>().Write("permissions", "open_settings");
  return false;
}

TrackingStatus LocalPermissions::Tracking() const {
  if (device_.tracking != PromptSetting::Granted && !trackingAsked_) return TrackingStatus::NotDetermined;
  return device_.tracking == PromptSetting::Refuse ? TrackingStatus::Denied : TrackingStatus::Authorized;
}

void LocalPermissions::RequestTracking(const Object* owner, std::function<void(TrackingStatus)> answer) {
  prompts_.push_back([this, watch = Watch(owner), answer] {
    trackingAsked_ = true;
    Shared<Journal>().Write("permissions", "tracking", {{"status", static_cast<std::int64_t>(Tracking())}});
    if (watch.Alive() && answer) answer(Tracking());
  });
}

void LocalPermissions::AnswerPrompts() {
  // The queue is emptied before the first prompt runs, so a request made inside an answer waits
  // for a later frame and does not disturb this loop.
  for (const auto& prompt : std::exchange(prompts_, {})) Guarded(prompt);
}

}  // namespace lanefall::inline platform
