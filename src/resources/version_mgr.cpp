#include "resources/version_mgr.h"

#include "core/game_log.h"
#include "platform/addresses.h"
#include "platform/device.h"
#include "resources/resmgr_native.h"

namespace lanefall::inline resources {
namespace {

// How long the server's lists may hold up the downloads that are already known to be due.
constexpr double kServerPatience = 3;

}  // namespace

void VersionMgr::Init() { remoteUrl = Shared<Addresses>().resourceServer + "/android/{0}"; }

void VersionMgr::Update() { ResmgrNative::Instance().queue.Update(); }

void VersionMgr::StartVersionCheck() {
  const bool checkRemote = checkUpdate && Shared<Device>().IsOnline();
  const auto waitRemote = std::make_shared<bool>(true);
  const auto onInit = Owned(this, [this, waitRemote](bool failed) {
    *waitRemote = failed;
    DownloadChangedConfig();
  });
  ResmgrNative::Instance().BeginInit(remoteUrl, onInit, resGroup, maxTaskCount, checkRemote);
  if (checkRemote) StartRoutine(GoOnWithoutServer(waitRemote));
}

Routine VersionMgr::GoOnWithoutServer(std::shared_ptr<bool> waitRemote) {
  co_await RealSeconds(kServerPatience);
  if (*waitRemote) DownloadChangedConfig();
}

void VersionMgr::DownloadChangedConfig() {
  ResmgrNative& resmgr = ResmgrNative::Instance();
  for (const std::string& name : resmgr.GetNeedDownloadRes(Const::RES_GROUP_CONFIG)) {
    resmgr.Download(Const::RES_GROUP_CONFIG, name, [](const DownResult& result) {
      if (!result.Succeeded()) GameLog::Info(result.error);
    });
  }
  resmgr.queue.WaitForTaskFinish(Owned(this, [this] {
    DownLoadFinish();
    GameLog::Debug("(ResmgrNative)Finish Update ");
  }));
}

}  // namespace lanefall::inline resources
