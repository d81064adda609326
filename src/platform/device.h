#pragma once

#include <cstdint>
#include <string>

#include "platform/device_types.h"

namespace lanefall::inline platform {

// What does not change while the game runs.
struct DeviceFacts {
  OperatingSystem system = OperatingSystem::Android;
  std::string model;
  // The system language by its English name, as "English", "Japanese" or "ChineseSimplified".
  std::string language;
  // Two capital letters; empty when the locale names no country, or there is no SIM.
  std::string country;
  std::string simCountry;
  int memoryMb = 0;
  // The processor's highest frequency; 0 when it is not known.
  int processorKhz = 0;
  // In pixels from the top of the screen; 0 without a notch.
  int notchHeight = 0;
  // Pixels to an inch of the screen.
  float dpi = 400;
  ConsentRegion consentRegion = ConsentRegion::Unknown;
};

// In pixels, from the bottom left corner of the screen.
struct ScreenArea {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const ScreenArea&) const = default;
};

// The phone, reached as Shared<Device>().
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceFacts& Facts() const = 0;
  virtual Reachability Network() const = 0;
  bool IsOnline() const { return Network() != Reachability::None; }
  // The part of the screen that no notch or system bar covers.
  virtual ScreenArea SafeArea() const = 0;
  // A random identifier that lasts as long as the installation.
  virtual std::string AdvertisingId() = 0;

  virtual void Vibrate(std::int64_t milliseconds) = 0;
  // Opens an http or https address outside the game.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace lanefall::inline platform
