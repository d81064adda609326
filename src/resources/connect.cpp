#include "resources/connect.h"

#include <map>
#include <optional>

#include "core/const.h"
#include "core/ports.h"
#include "engine/storage/files.h"
#include "platform/folders.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/resmgr_native.h"
#include "resources/resource_manager.h"
#include "resources/sprite_mgr.h"

namespace lanefall::inline resources {
namespace {

class LoadedTexts : public TextSource {
 public:
  const std::string* LoadText(std::string_view name) override {
    const ResourceManager* manager = ResourceManager::Find();
    return manager ? manager->LoadText(name) : nullptr;
  }
  // Before the configuration is loaded, as at the version check, the package is read for it.
  const std::string* LoadShippedText(std::string_view name) override {
    if (ResourceManager* manager = ResourceManager::Find()) return manager->LoadShippedText(name);
    auto& shipped = early_[std::string(name)];
    if (!shipped)
      shipped = ReadFile(ResmgrNative::Instance().localurl / Const::RES_GROUP_CONFIG / TextFile(name));
    return *shipped ? &**shipped : nullptr;
  }
  void KeepGoodText(std::string_view name) override {
    if (ResourceManager* manager = ResourceManager::Find()) manager->KeepGoodText(name);
  }
  const std::string* LoadGoodText(std::string_view name) override {
    ResourceManager* manager = ResourceManager::Find();
    return manager ? manager->LoadGoodText(name) : nullptr;
  }

 private:
  static std::string TextFile(std::string_view name) {
    return std::string(name) + (name.ends_with(".txt") ? "" : ".txt");
  }
  std::map<std::string, std::optional<std::optional<std::string>>> early_;
};

SpritePtr ResolveSprite(std::string_view atlas, std::string_view name) {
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
