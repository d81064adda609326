/*
 * Tells phones from pads by screen shape and diagonal. The forms without parameters pass the
 * engine's screen size and the device's dpi to the ones that calculate.
 */
#include "core/util/device_type_checker.h"

#include "engine/engine.h"
#include "platform/device.h"

namespace lanefall::inline core::DeviceTypeChecker {
namespace {

constexpr float kLargestPhoneInches = 6.5f;

float Dpi() { return Shared<Device>().Facts().dpi; }

}  // namespace

ENUM_Device_Type GetDeviceType(Vec2 pixels, float dpi) {
  // Comparing the longer side with the shorter gives the same answer in portrait and landscape:
  // 2400 x 1080 is slender, 1920 x 1080 is not.
  const bool slender = std::max(pixels.x, pixels.y) >= 2 * std::min(pixels.x, pixels.y);
  const bool small = DeviceDiagonalSizeInInches(pixels, dpi) <= kLargestPhoneInches;
  return slender || small ? ENUM_Device_Type::Phone : ENUM_Device_Type::Pad;
}

float DeviceDiagonalSizeInInches(Vec2 pixels, float dpi) { return Length(pixels) / dpi; }

ENUM_Device_Type GetDeviceType() { return GetDeviceType(Engine::Current().ScreenSize(), Dpi()); }
float DeviceDiagonalSizeInInches() {
  return DeviceDiagonalSizeInInches(Engine::Current().ScreenSize(), Dpi());
}

}  // namespace lanefall::inline core::DeviceTypeChecker
