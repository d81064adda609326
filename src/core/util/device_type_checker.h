#pragma once

#include "engine/base/math.h"

namespace lanefall::inline core {

enum class ENUM_Device_Type { Pad = 0, Phone = 1 };

namespace DeviceTypeChecker {

// A phone is at least twice as long as it is wide, or at most 6.5 inches across.
ENUM_Device_Type GetDeviceType(Vec2 pixels, float dpi);
float DeviceDiagonalSizeInInches(Vec2 pixels, float dpi);
// Of this device's screen.
ENUM_Device_Type GetDeviceType();
float DeviceDiagonalSizeInInches();

}  // namespace DeviceTypeChecker

namespace MyUtils {

// Every device gets the phone's layouts.
constexpr bool IsPad() { return false; }

}  // namespace MyUtils

}  // namespace lanefall::inline core
