#include "resources/version_mgr.h"

#include "core/game_log.h"
#include "platform/addresses.h"
#include "platform/device.h"
#include "resources/resmgr_native.h"

namespace lanefall::inline resources {
namespace {

// How long the server's lists may hold up the downloads that are already known to be due.
constexpr double kServerPatience = 3;
// How long the server may hold up the start, as long as a server that does not answer at all takes to be
// given up. The game then goes on with the configuration that the device holds, and what is still on its way
// serves the next start.
constexpr double kStartPatience = 15;

}  // namespace

void VersionMgr::Init() { remoteUrl = Shared<Addresses>().resourceServer + "/android/{0}"; }

void VersionMgr::Update() { ResmgrNative::Instance().queue.Update(); }

void VersionMgr::StartVersionCheck() {
  const bool checkRemote = checkUpdate && Shared<Device>().IsOnline();
  const auto run = std::make_shared<Run>();
  const auto onInit = Owned(this, [this, run](bool failed) {
    run->waitRemote = failed;
    DownloadChangedConfig(run);
  });
  ResmgrNative::Instance().BeginInit(remoteUrl, onInit, resGroup, maxTaskCount, checkRemote);
  if (checkRemote) StartRoutine(GoOnWithoutServer(run));
}

Routine VersionMgr::GoOnWithoutServer(std::shared_ptr<Run> run) {
  co_await RealSeconds(kServerPatience);
  if (run->waitRemote) DownloadChangedConfig(run);
  co_await RealSeconds(kStartPatience - kServerPatience);
  if (run->finished) co_return;
  GameLog::Info("(ResmgrNative) the server is too slow; going on with the device's configuration");
  run->finished = true;
  DownLoadFinish();
}

void VersionMgr::DownloadChangedConfig(std::shared_ptr<Run> run) {
  ResmgrNative& resmgr = ResmgrNative::Instance();
  for (const std::string& name : resmgr.GetNeedDownloadRes(Const::RES_GROUP_CONFIG)) {
    resmgr.Download(Const::RES_GROUP_CONFIG, name, [](const DownResult& result) {
      if (!result.Succeeded()) GameLog::Info(result.error);
    });
  }
  resmgr.queue.WaitForTaskFinish(Owned(this, [this, run] {
    run->finished = true;
    DownLoadFinish();
    GameLog::Debug("(ResmgrNative)Finish Update ");
  }));
}

}  // namespace lanefall::inline resources
