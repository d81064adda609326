#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/temp_folder.h"
#include "engine/base/workers.h"
#include "engine/engine.h"
#include "platform/local/local_platform.h"
#include "support/folders.h"

namespace lanefall {

// A running engine with the local platform, on the baked content and a data folder of its own.
// A derived fixture may change `settings` in its constructor; a test changes them and calls `Restart`.
class PlatformTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  PlatformTest() {
    settings.data = temp.Path() / "data";
    settings.device.music = temp.Path() / "music";
    settings.device.pictures = temp.Path() / "pictures";
    settings.package = BakedFolder() / "package";
    settings.serverTree = BakedFolder() / "server";
  }

  void SetUp() override { Restart(); }
  void TearDown() override { running_.reset(); }

  // Ends the engine and starts another on the same data.
  void Restart() {
    running_.reset();
    running_.emplace();
    InstallLocalPlatform(settings);
    OnStarted();
  }
  // What a derived fixture sets up in each new engine.
  virtual void OnStarted() {}

  // One frame. While a request or a worker is busy it is given a moment of real time.
  void Frame() {
    if (BusyScope::Any()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    running_->RunFrame(kFrame);
  }
  void Step(double seconds) {
    for (double done = 0; done < seconds - kFrame / 2; done += kFrame) Frame();
  }
  // Runs frames until `condition` holds; false if it does not within that much game time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 60) {
    for (double done = 0; done < limitSeconds && !condition(); done += kFrame) Frame();
    return condition();
  }

  TempFolder temp;
  Settings settings = RepeatableSettings();

 private:
  std::optional<Engine> running_;
};

}  // namespace lanefall
