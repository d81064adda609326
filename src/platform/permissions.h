#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace lanefall::inline platform {

enum class PermissionState { Denied, Granted, ShouldAsk };
std::string_view NameOf(PermissionState state);

enum class TrackingStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

// The system's permission prompts, reached as Shared<Permissions>(). An answer comes in a later frame, unless
// its owner has ended.
class Permissions {
 public:
  using Answer = std::function<void(const std::vector<PermissionState>&)>;

  virtual ~Permissions() = default;

  // A permission goes by the system's name for it, as "android.permission.READ_MEDIA_AUDIO".
  virtual PermissionState Check(std::string_view permission) const = 0;
  // Asks for several at once; the answer holds their states in the same order.
  virtual void Request(const Object* owner, std::vector<std::string> permissions, Answer answer) = 0;
  // Opens the application's page in the system's settings, which sends the game to the background. False
  // where there is no such page, and the game stays.
  virtual bool OpenSettings() = 0;

  // Whether this system wants the player's leave before tracking across applications.
  virtual bool TrackingNeedsAuthorization() const = 0;
  virtual TrackingStatus Tracking() const = 0;
  virtual void RequestTracking(const Object* owner, std::function<void(TrackingStatus)> answer) = 0;
};

}  // namespace lanefall::inline platform
