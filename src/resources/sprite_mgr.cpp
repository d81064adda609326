/*
 * Hands out sprites from packed or loose atlases, and puts covers on images, asking for a download
 * when the cover atlas has none. Every sprite lookup goes through `LoadAtlasCover`, which fills
 * `atlasDict_`. A cover that must be fetched leaves an entry in `awaited_`, and `OnCoverLoaded`
 * goes by those entries to find the images that still want it.
 */
#include "resources/sprite_mgr.h"

#include "core/const.h"
#include "core/game_log.h"
#include "engine/base/event.h"
#include "engine/storage/files.h"
#include "engine/toolkit/image.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/resmgr_native.h"
#include "resources/resource_manager.h"

namespace lanefall::inline resources {

namespace {

// An atlas may also ship unpacked, in a folder of its name.
AtlasPtr LoadLooseAtlas(std::string_view name) {
  if (!IsSafeRelativePath(name)) return nullptr;
  const std::filesystem::path folder = ResmgrNative::Instance().localurl / name;
  const auto page = ReadFile(folder / Atlas::kPageFile), index = ReadFile(folder / Atlas::kIndexFile);
  AtlasPtr atlas;
  // Needs both the page and the index; with either unread the atlas stays null.
  if (page && index) Guarded([&] { atlas = Atlas::Read(std::string(name), *page, *index); });
  return atlas;
}

}  // namespace

SpritePtr SpriteMgr::GetSprite(std::string_view atlasName, std::string_view spriteName) {
  SpritePtr sprite = FindSprite(atlasName, spriteName);
  if (!sprite && atlasName != Const::SongImage) {
    ReportProblem("missing sprite", fmt::format("{}/{}", atlasName, spriteName));
  }
  return sprite;
}

SpritePtr SpriteMgr::FindSprite(std::string_view atlasName, std::string_view spriteName) {
  const AtlasPtr atlas = LoadAtlasCover(atlasName);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

AtlasPtr SpriteMgr::LoadAtlasCover(std::string_view atlasName) {
  if (const auto kept = atlasDict_.find(atlasName); kept != atlasDict_.end()) return kept->second;
  const auto packed = AssetBundleMgr::Instance().GetAssetBundle<AtlasPtr>(AssetBundleType::Atlas, atlasName);
  return atlasDict_[std::string(atlasName)] = packed ? packed : LoadLooseAtlas(atlasName);
}

void SpriteMgr::ShowCover(Image& image, std::string_view name) {
  image.SetSprite(FindSprite(Const::SongImage, name));
  SetCoverImage(image, name);
}

void SpriteMgr::SetCoverImage(Image& image, std::string_view name) {
  // Drops entries whose image is gone, and this image's own when it now wants another song or has
  // lost its sprite. A repeated call for the same song while the placeholder shows keeps its entry
  // and returns below, so the cover is not requested twice.
  std::erase_if(awaited_, [&](const AwaitedCover& earlier) {
    return !earlier.image || (earlier.image == &image && (earlier.name != name || !image.GetSprite()));
  });
  if (image.GetSprite()) return;

  image.SetSprite(FindSprite(Const::SongImage, Const::ZeroStr));
  if (name.empty()) return;
  GameLog::Debug("封面图 {} 为空", name);
  // Entered before the request, so that the callback finds it however soon it comes.
  awaited_.push_back({image, std::string(name)});
  ResourceManager::Instance().LoadTexture(
      name,
      Owned(this, [this, name = std::string(name)](const SpritePtr& cover) { OnCoverLoaded(name, cover); }));
}

void SpriteMgr::OnCoverLoaded(const std::string& name, const SpritePtr& cover) {
  const SpritePtr placeholder = FindSprite(Const::SongImage, Const::ZeroStr);
  for (const auto& [image, wanted] : awaited_) {
    // An image that no longer shows the placeholder has been given another picture and keeps it.
    if (cover && wanted == name && image && image->GetSprite() == placeholder) image->SetSprite(cover);
  }
  // Also after a failed load, which leaves the placeholder in place.
  std::erase_if(awaited_, [&](const AwaitedCover& awaited) { return awaited.name == name; });
}

}  // namespace lanefall::inline resources
