#include "platform/local/local_platform.h"

#include <functional>
#include <stdexcept>

#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/net/web_request.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "platform/addresses.h"
#include "platform/folders.h"
#include "platform/journal.h"
#include "platform/local/embedded_server.h"
#include "platform/local/house_ads.h"
#include "platform/local/local_device.h"
#include "platform/local/local_media.h"
#include "platform/local/local_notifications.h"
#include "platform/local/local_permissions.h"
#include "platform/local/local_reporting.h"
#include "platform/thread_pool.h"

namespace lanefall::inline platform {
namespace {

template <class Interface, class Local = Interface, class... Args>
Interface& Install(Args&&... args) {
  return Provide<Interface>(std::make_unique<Local>(std::forward<Args>(args)...));
}

// A device whose pool cannot take work: each piece fails, unrun, when it is waited for.
class FailingThreadPool final : public ThreadPool {
 public:
  FailingThreadPool() : ThreadPool(0) {}
  Task Queue(std::function<void()>) override {
    return ThreadPool::Queue([] { throw std::runtime_error("the device's thread pool takes no work"); });
  }
};

}  // namespace

void InstallLocalPlatform(const Settings& given) {
  const Settings& settings = Install<Settings>(given);
  if (settings.seed) Shared<Random>().Seed(*settings.seed);
  if (settings.clock) Shared<Clock>().SetNow(*settings.clock);

  const Folders& folders = Install<Folders>(settings);
  // Two copies on one save would each keep their own coins in memory and write over the other's.
  Install<FolderLock>(folders.data);
  Install<Preferences>(folders.data / "preferences.db");
  Install<Journal>(folders.data / "journal.jsonl");

  const Device& device = Install<Device, LocalDevice>(settings);
  Install<Connectivity, LocalConnectivity>();
  Install<Permissions, LocalPermissions>(settings);
  Install<MusicLibrary, LocalMusicLibrary>();
  Install<PicturePicker, LocalPicturePicker>();
  if (settings.device.threadPoolFails) {
    Install<ThreadPool, FailingThreadPool>();
  } else {
    Install<ThreadPool>();
  }
  Install<Notifications, LocalNotifications>(folders.data / "reminders.txt");
  Install<AdMediation, HouseMediation>(settings);
  Install<NativeAdBridge, HouseNativeBridge>(settings);
  InstallLocalReporting();

  const std::string& ipCountry = settings.device.ipCountry;
  const EmbeddedServer& server =
      Install<EmbeddedServer>(folders.serverTree, ipCountry.empty() ? device.Facts().country : ipCountry);
  Install<Addresses>(settings, server.Address());
  // Younger than the server, so that its connections are closed before the server waits for them.
  Shared<Web>().offline = settings.device.network == Reachability::None;
}

void SetLocalNetwork(Reachability network) {
  Shared<Settings>().device.network = network;
  Shared<Web>().offline = network == Reachability::None;
}

}  // namespace lanefall::inline platform
