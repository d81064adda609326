/*
 * Gives the resource managers and shared libraries their package paths and the hooks by which they
 * find data. ConnectResources stores the package path and the folders derived from it, installs
 * ResolveSprite as the sprite library's resolver and provides a LoadedTexts as the text source.
 * Both hooks look up their managers when they are called, not when they are installed.
 */
#include "resources/connect.h"

#include "core/ports.h"
#include "platform/folders.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/resmgr_native.h"
#include "resources/resource_manager.h"
#include "resources/sprite_mgr.h"

namespace lanefall::inline resources {
namespace {

// The manager is looked up anew on each call, so this source can be provided before one exists;
// until then the loads answer null and KeepGoodText does nothing.
class LoadedTexts : public TextSource {
 public:
  const std::string* LoadText(std::string_view name) override {
    const ResourceManager* manager = ResourceManager::Find();
    return manager ? manager->LoadText(name) : nullptr;
  }
  const std::string* LoadShippedText(std::string_view name) override {
    ResourceManager* manager = ResourceManager::Find();
    return manager ? manager->LoadShippedText(name) : nullptr;
  }
  void KeepGoodText(std::string_view name) override {
    if (ResourceManager* manager = ResourceManager::Find()) manager->KeepGoodText(name);
  }
  const std::string* LoadGoodText(std::string_view name) override {
    ResourceManager* manager = ResourceManager::Find();
    return manager ? manager->LoadGoodText(name) : nullptr;
  }
};

SpritePtr ResolveSprite(std::string_view atlas, std::string_view name) {
  // For "GameBg/x" no atlas is searched: the texture x comes from the GameBg bundles and the whole
  // of it becomes the sprite.
  if (atlas != "GameBg") return SpriteMgr::Instance().FindSprite(atlas, name);
  return Sprite::Whole(AssetBundleMgr::Instance().GetAssetBundle<TexturePtr>(AssetBundleType::GameBg, name));
}

}  // namespace

void ConnectResources(const std::filesystem::path& package) {
  ResmgrNative::Instance().localurl = package;
  AssetBundleMgr::Instance().assetBundlePath = package / "AssetBundle";
  Shared<TemplateLibrary>().SetFolder(package / "templates");
  Shared<MaterialLibrary>().SetFolder(package);
  Shared<SpriteLibrary>().resolver = ResolveSprite;
  Provide<TextSource>(std::make_unique<LoadedTexts>());
}

void ConnectResources() { ConnectResources(Shared<Folders>().package); }

}  // namespace lanefall::inline resources
