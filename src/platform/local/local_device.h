#pragma once

#include "platform/connectivity.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace lanefall::inline platform {

// The host as a phone: its own values, but where a setting says otherwise.
class LocalDevice : public Device {
 public:
  // It goes on reading the settings, whose network may change.
  explicit LocalDevice(const Settings& settings);

  const DeviceFacts& Facts() const override { return facts_; }
  Reachability Network() const override;
  ScreenArea SafeArea() const override;
  std::string AdvertisingId() override;
  void Vibrate(std::int64_t milliseconds) override;
  void OpenUrl(const std::string& url) override;

 private:
  const Settings& settings_;
  DeviceFacts facts_;
  bool serverIsNear_;
  // Once made, even when it could not be stored: the installation keeps one id for the run.
  std::string advertisingId_;
  // The host's network is asked for now and then, not in every frame.
  mutable Reachability hostNetwork_ = Reachability::None;
  mutable double askHostAt_ = 0;
};

// The network that the device can reach.
class LocalConnectivity : public Connectivity {
 public:
  std::optional<NetworkInfo> ActiveNetwork() const override;
};

}  // namespace lanefall::inline platform
