#pragma once

#include <functional>
#include <string>

#include "engine/base/ref.h"
#include "platform/permissions.h"

namespace lanefall::inline platform {

// Lets the player choose one of their own pictures, reached as Shared<PicturePicker>().
class PicturePicker {
 public:
  virtual ~PicturePicker() = default;

  // Whether the device's pictures may be read.
  virtual PermissionState Permission() const = 0;
  // Asks for the permission if it must, then for a picture. The answer is its path, or empty when the player
  // refused or gave up; it is dropped if `owner` has ended.
  virtual void Pick(const Object* owner, std::function<void(const std::string& path)> answer) = 0;
};

}  // namespace lanefall::inline platform
