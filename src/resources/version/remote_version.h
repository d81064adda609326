#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "resources/version/version_text.h"

namespace lanefall::inline resources {

// What the resource server has told one version check.
struct RemoteVersion {
  struct Group {
    std::string hash;
    // Nothing when it was not asked for, or could not be had.
    std::optional<FileList> list;
  };

  int ver = 0;
  std::map<std::string, Group, std::less<>> groups;
};

}  // namespace lanefall::inline resources
