#include "analysis/import/permission_manager.h"

#include <algorithm>
#include <array>

#include "analysis/import/diy_mgr.h"
#include "analysis/import/song_import.h"
#include "core/game_log.h"
#include "platform/device.h"
#include "services/ads/open_ad_manager.h"

namespace lanefall::inline analysis {
namespace {

constexpr std::string_view kLogPrefix = "[permission] ";
// Each version of Android knows another of them, and any one will do.
constexpr std::array kMusicPermissions{"READ_EXTERNAL_STORAGE", "MANAGE_EXTERNAL_STORAGE",
                                       "READ_MEDIA_AUDIO"};

std::vector<std::string> SystemNames() {
  std::vector<std::string> names;
  for (const char* name : kMusicPermissions) names.push_back(fmt::format("android.permission.{}", name));
  return names;
}

bool MayReadMusic() {
  bool isAnyGranted = false;
  for (int position = 1; const std::string& name : SystemNames()) {
    const bool isGranted = Shared<Permissions>().Check(name) == PermissionState::Granted;
    GameLog::Debug("{} permission {} {}", kLogPrefix, position++, isGranted ? "Get" : "not agree ");
    isAnyGranted |= isGranted;
  }
  return isAnyGranted;
}

// The return from one of the system's own screens is no occasion for an ad. Where the prompt does not send
// the game to the background, the excuse must end with it, or it would cover the player's next real absence.
void ExcuseAbsence() { OpenAdManager::Instance().pauseOnOther = true; }
void EndExcuse() { OpenAdManager::Instance().pauseOnOther = false; }

}  // namespace

void PermissionManager::Request() {
  if (isAsking_) return;
  if (Shared<Device>().Facts().system == OperatingSystem::Ios) {
    ExcuseAbsence();
    SongImport::Import();
  } else if (MayReadMusic()) {
    DIYMgr::Instance().ScanningSongs();
  } else {
    isAsking_ = true;
    ExcuseAbsence();
    Shared<Permissions>().Request(this, SystemNames(), Owned(this, &PermissionManager::OnAnswer));
  }
}

void PermissionManager::OnAnswer(const std::vector<PermissionState>& states) {
  isAsking_ = false;
  EndExcuse();
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i] == PermissionState::Granted) {
      GameLog::Debug("{} We have permission {}!", kLogPrefix, kMusicPermissions.at(i));
    } else {
      GameLog::Debug("{} Permission state: {}", kLogPrefix, NameOf(states[i]));
    }
  }
  if (std::ranges::count(states, PermissionState::Granted) > 0) return DIYMgr::Instance().ScanningSongs();
  ExcuseAbsence();
  if (!Shared<Permissions>().OpenSettings()) EndExcuse();
}

}  // namespace lanefall::inline analysis
