/*
 * Finds assets in the built-in archives and decodes them on request. A call's type, and for an
 * atlas its name, give the archive's name, and Open finds or makes the Bundle for it. The Bundle
 * matches the asked name against its entries, reads the bytes and keeps the results until
 * DestoryAssetBundle drops it. `assetBundlePath` must be set before the first call, because a
 * failed open is remembered.
 */
#include "resources/asset_bundle_mgr.h"

#include <vector>

#include "core/util/strings.h"
#include "engine/base/problems.h"
#include "engine/storage/archive.h"
#include "resources/decode_texture.h"
#include "resources/version/version_text.h"

namespace lanefall::inline resources {
namespace {

struct Entry {
  // As the archive spells it, which is what Read is given.
  std::string path;
  // In lower case, with and without its folders and extension.
  std::string name;
  std::string stem;
};

// A song is only ever its own file: "1001" must not find "11001".
bool MatchesLoosely(AssetBundleType type, const Entry& entry, const std::string& search) {
  if (type == AssetBundleType::MusicBGM) return false;
  // The full stop closes the name: "bg1" finds "img_bg1.png" but not "img_bg10.png".
  return entry.name.find(type == AssetBundleType::GameBg ? search + "." : search) != std::string::npos;
}

}  // namespace

struct AssetBundleMgr::Bundle {
  // Lower-cased once here, so that a search has ready strings to compare. The entries do not
  // change afterwards, which keeps the pointers from Find valid as long as the Bundle lives.
  explicit Bundle(std::unique_ptr<Archive> opened) : archive(std::move(opened)) {
    for (const std::string& path : archive->Names()) {
      entries.push_back(
          {path, Strings::Lower(path), Strings::Lower(std::filesystem::path(path).stem().string())});
    }
  }

  const Entry* Find(AssetBundleType type, std::string_view name) const {
    // An empty text is found in any string, so the loose rule would answer with an unrelated
    // entry.
    if (name.empty()) return nullptr;
    const std::string search = Strings::Lower(name);
    const Entry* loose = nullptr;
    for (const Entry& entry : entries) {
      // An exact stem wins even after a loose match: for the effect "hit", "hit.mp3" beats an
      // earlier "hit_big.mp3".
      if (entry.stem == search) return &entry;
      if (!loose && MatchesLoosely(type, entry, search)) loose = &entry;
    }
    return loose;
  }

  // The asset from `kept`, where it is put when it is first decoded.
  template <class T, class Decode>
  T Take(std::map<std::string, T, std::less<>>& kept, AssetBundleType type, std::string_view name,
         Decode decode) {
    if (const auto known = kept.find(name); known != kept.end()) return known->second;
    const Entry* entry = Find(type, name);
    auto bytes = entry ? archive->Read(entry->path) : std::nullopt;
    // A failure is kept as null, so a missing asset is searched for once. The key is the name as
    // asked, so "Hit" and "hit" are kept apart.
    return kept[std::string(name)] = bytes ? decode(std::move(*bytes)) : nullptr;
  }

  std::unique_ptr<Archive> archive;
  std::vector<Entry> entries;
  std::map<std::string, AudioClipPtr, std::less<>> clips;
  std::map<std::string, TexturePtr, std::less<>> textures;
  std::map<std::string, std::optional<std::string>, std::less<>> hashes;
  AtlasPtr atlas;
};

// Defined here, like the destructor, because Bundle is incomplete in the header and the map's
// unique_ptr must be able to delete it.
AssetBundleMgr::AssetBundleMgr() = default;

std::string AssetBundleMgr::ArchiveName(AssetBundleType type, std::string_view name) const {
  switch (type) {
    case AssetBundleType::GameBg:
      return gameBgPath;
    case AssetBundleType::Atlas:
      return Strings::Lower(name);
    case AssetBundleType::MusicBGM:
      return musicClipPath;
    case AssetBundleType::MuiscFx:
      return musicFxPath;
  }
  return {};
}
AssetBundleMgr::~AssetBundleMgr() = default;

AssetBundleMgr::Bundle* AssetBundleMgr::Open(AssetBundleType type, std::string_view name) {
  const std::string archiveName = ArchiveName(type, name);
  // An atlas asked for without a name ends here.
  if (archiveName.empty()) return nullptr;
  // The slot is made before the archive is opened. If that fails it stays null, and finding it
  // later means no second try.
  const auto [place, isNew] = loadedAssetBundle_.try_emplace(archiveName);
  if (isNew) {
    if (auto archive = Archive::Open(assetBundlePath / archiveName)) {
      place->second = std::make_unique<Bundle>(std::move(archive));
    }
  }
  return place->second.get();
}

void AssetBundleMgr::PreloadAssetBundle(AssetBundleType type, std::string_view name) { Open(type, name); }

void AssetBundleMgr::DestoryAssetBundle(AssetBundleType type, std::string_view name) {
  const auto place = loadedAssetBundle_.find(ArchiveName(type, name));
  // The null slot of a failed archive stays, so this does not lead to another try either.
  if (place != loadedAssetBundle_.end() && place->second) loadedAssetBundle_.erase(place);
}

bool AssetBundleMgr::Has(AssetBundleType type, std::string_view name) {
  const Bundle* bundle = Open(type, name);
  // An atlas is the archive as a whole, not an entry to look up by name.
  return bundle && (type == AssetBundleType::Atlas || bundle->Find(type, name));
}

std::optional<std::string> AssetBundleMgr::GetAssetHash(AssetBundleType type, std::string_view name) {
  Bundle* bundle = Open(type, name);
  if (!bundle) return std::nullopt;
  if (const auto known = bundle->hashes.find(name); known != bundle->hashes.end()) return known->second;
  const Entry* entry = bundle->Find(type, name);
  // Read afresh, as the other caches hold decoded assets and not their bytes.
  const auto bytes = entry ? bundle->archive->Read(entry->path) : std::nullopt;
  return bundle->hashes[std::string(name)] = bytes ? std::optional(FileHash(*bytes)) : std::nullopt;
}

template <>
AudioClipPtr AssetBundleMgr::GetAssetBundle(AssetBundleType type, std::string_view name) {
  Bundle* bundle = Open(type, name);
  if (!bundle) return nullptr;
  return bundle->Take(bundle->clips, type, name, [&](std::string bytes) {
    return AudioClip::FromMp3(std::string(name), std::move(bytes));
  });
}

template <>
TexturePtr AssetBundleMgr::GetAssetBundle(AssetBundleType type, std::string_view name) {
  Bundle* bundle = Open(type, name);
  if (!bundle) return nullptr;
  return bundle->Take(bundle->textures, type, name,
                      [&](std::string bytes) { return DecodeTexture(bytes, name); });
}

template <>
AtlasPtr AssetBundleMgr::GetAssetBundle(AssetBundleType type, std::string_view name) {
  Bundle* bundle = Open(type, name);
  if (!bundle) return nullptr;
  if (bundle->atlas) return bundle->atlas;
  const auto page = bundle->archive->Read(Atlas::kPageFile);
  const auto index = bundle->archive->Read(Atlas::kIndexFile);
  // Unlike in Take, a failure is not kept, and the next call reads both files again.
  if (page && index) Guarded([&] { bundle->atlas = Atlas::Read(std::string(name), *page, *index); });
  return bundle->atlas;
}

}  // namespace lanefall::inline resources
