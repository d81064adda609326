#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/atlas.h"

namespace lanefall::inline resources {

// The archives that ship inside the application. An asset is found by its name in any case: the one that is
// called just that, or else the first that the archive's looser rule lets through.
enum class AssetBundleType {
  GameBg = 0,    // "gamebg": a name that holds the search name and a full stop
  Atlas = 1,     // an archive for each atlas, named after it in lower case
  MusicBGM = 2,  // "songs": the file of the search name, less its folders and extension
  MuiscFx = 3,   // "fx": a name that holds the search name
};

// Opens the built-in archives on first use and keeps what it takes from them. One that fails to open is not
// tried again.
class AssetBundleMgr : public Singleton<AssetBundleMgr> {
 public:
  AssetBundleMgr();
  ~AssetBundleMgr() override;

  // `name` counts only for an atlas.
  void PreloadAssetBundle(AssetBundleType type, std::string_view name = {});
  // Closes the archive and lets go of its assets. Those that are still held elsewhere stay usable.
  void DestoryAssetBundle(AssetBundleType type, std::string_view name = {});

  // T is AudioClipPtr, TexturePtr or AtlasPtr. Null when there is no such asset or it does not decode.
  template <class T>
  T GetAssetBundle(AssetBundleType type, std::string_view name);
  bool Has(AssetBundleType type, std::string_view name);
  // The hash of an asset's bytes, as the version lists give a file's. Nothing when there is no such asset.
  std::optional<std::string> GetAssetHash(AssetBundleType type, std::string_view name);

  // The folder of the archives, and the names of those that are not atlases.
  std::filesystem::path assetBundlePath;
  std::string gameBgPath = "gamebg";
  std::string musicFxPath = "fx";
  std::string musicClipPath = "songs";

 private:
  struct Bundle;
  std::string ArchiveName(AssetBundleType type, std::string_view name) const;
  Bundle* Open(AssetBundleType type, std::string_view name);

  std::map<std::string, std::unique_ptr<Bundle>> loadedAssetBundle_;
};

template <>
AudioClipPtr AssetBundleMgr::GetAssetBundle(AssetBundleType type, std::string_view name);
template <>
TexturePtr AssetBundleMgr::GetAssetBundle(AssetBundleType type, std::string_view name);
template <>
AtlasPtr AssetBundleMgr::GetAssetBundle(AssetBundleType type, std::string_view name);

}  // namespace lanefall::inline resources
