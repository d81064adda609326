#pragma once

#include <optional>

#include "core/launch.h"
#include "resources/connect.h"
#include "resources/resource_manager.h"
#include "resources/version_mgr.h"
#include "support/platform_test.h"

namespace lanefall {

// The game as it stands when the configuration has been loaded: templates, sprites, sounds, tables and
// languages can be used, and songs download from the embedded server. A fixture that overrides `OnStarted`
// calls this one's.
class ResourcesTest : public PlatformTest {
 protected:
  void OnStarted() override {
    ConnectResources();
    ASSERT_TRUE(LoadConfiguration());
  }

  // Checks the versions and loads the configuration, as the start-up does. Answers whether it is usable.
  bool LoadConfiguration() {
    Object listener;
    bool checked = false;
    VersionMgr::Instance().OnVersionFinish.Bind(&listener, [&] { checked = true; });
    VersionMgr::Instance().StartVersionCheck();
    EXPECT_TRUE(StepUntil([&] { return checked; }, kPatience)) << "the version check never finished";

    std::optional<bool> usable;
    ResourceManager::Instance().LoadAllConfig(Owned(&listener, [&](bool result) { usable = result; }));
    EXPECT_TRUE(StepUntil([&] { return usable.has_value(); }, kPatience)) << "the configuration never loaded";
    return Launch::Instance().isConfigFinish = usable.value_or(false);
  }

 private:
  static constexpr double kPatience = 120;
};

}  // namespace lanefall
