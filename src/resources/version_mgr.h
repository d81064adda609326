#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/const.h"
#include "core/singleton.h"
#include "engine/base/event.h"

namespace lanefall::inline resources {

// Brings the device's file lists up to date with the resource server and downloads the configuration files
// that changed. Songs, charts and covers are left until they are first loaded. It also pumps the download
// queue.
class VersionMgr : public MonoSingleton<VersionMgr> {
 public:
  void Init() override;

  // Always ends in `OnVersionFinish`, in a later frame and within 15 seconds, whatever the server does. It
  // may be called again.
  void StartVersionCheck();
  void DownLoadFinish() { OnVersionFinish.Raise(); }

  // The configuration can be loaded. One check may raise this more than once.
  Event<> OnVersionFinish;

  // Whether the server is asked at all.
  bool checkUpdate = true;
  // The server's address, where {0} takes a file's path.
  std::string remoteUrl;
  std::vector<std::string> resGroup = {Const::RES_GROUP_CONFIG, Const::RES_GROUP_RES};
  int maxTaskCount = 5;

 protected:
  void Update() override;

 private:
  // One call of `StartVersionCheck`.
  struct Run {
    // The server's lists have not been merged.
    bool waitRemote = true;
    bool finished = false;
  };

  Routine GoOnWithoutServer(std::shared_ptr<Run> run);
  void DownloadChangedConfig(std::shared_ptr<Run> run);
};

}  // namespace lanefall::inline resources
