#pragma once

#include <set>

#include "platform/permissions.h"
#include "platform/settings.h"

namespace lanefall::inline platform {

// Prompts that the settings answer in the next frame. The answers last for the run and go to the journal.
class LocalPermissions : public Permissions, public Object {
 public:
  explicit LocalPermissions(const Settings& settings);

  PermissionState Check(std::string_view permission) const override;
  void Request(const Object* owner, std::vector<std::string> permissions, Answer answer) override;
  bool OpenSettings() override;

  bool TrackingNeedsAuthorization() const override { return device_.system == OperatingSystem::Ios; }
  TrackingStatus Tracking() const override;
  void RequestTracking(const Object* owner, std::function<void(TrackingStatus)> answer) override;

 private:
  void AnswerPrompts();

  Settings::DeviceOverrides device_;
  std::set<std::string, std::less<>> asked_;
  bool trackingAsked_ = false;
  std::vector<std::function<void()>> prompts_;
};

}  // namespace lanefall::inline platform
