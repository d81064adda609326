#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "resources/version/remote_version.h"

namespace lanefall::inline resources {

class ResmgrNative;

// Asks the resource server for its list of groups, and then for the file list of each of `groups` in which
// the device is behind. Answers nothing when the list of groups cannot be had.
void FetchRemoteVersion(ResmgrNative& resmgr, std::vector<std::string> groups,
                        std::function<void(std::optional<RemoteVersion>)> onload);

}  // namespace lanefall::inline resources
