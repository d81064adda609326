/*
 * Builds the game in the order its parts need: the engine as a member, then the platform, the data
 * folder, the connections and the first node.
 */
#include "app/game.h"

#include "app/game_main.h"
#include "app/start_checks.h"
#include "app/wiring.h"
#include "engine/base/registry.h"
#include "engine/scene/node.h"
#include "engine/storage/folder_lock.h"
#include "platform/folders.h"
#include "platform/local/local_platform.h"

namespace lanefall::inline app {

Game::Game(const Settings& settings, Vec2 screenSize) : engine_(screenSize) {
  InstallLocalPlatform(settings);
  // Has to follow the platform's installation, which provides the folders and the lock asked for
  // here.
  PrepareDataFolder(Shared<Folders>().data, Shared<FolderLock>().Held());
  ConnectFloors();
  Node::Create("GameMain").AddComponent<GameMain>();
}

}  // namespace lanefall::inline app
