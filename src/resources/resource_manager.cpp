/*
 * Answers requests for texts, songs, covers and built-in assets, from maps that keep what was
 * loaded and otherwise through ResmgrNative, the archives or the shared libraries. Loaded files
 * are filed under their full path, so a short name and its path meet in one entry. The
 * configuration's texts and those loaded later share one map, while shipped and kept copies have
 * maps of their own, in which an empty optional remembers that nothing could be read. Pump, begun
 * by OnStart, drives the queue that the downloads wait in.
 */
#include "resources/resource_manager.h"

#include <memory>
#include <optional>

#include "core/const.h"
#include "core/game_log.h"
#include "engine/base/event.h"
#include "engine/storage/files.h"
#include "engine/toolkit/image.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/resmgr_native.h"

namespace lanefall::inline resources {
namespace {

constexpr double kPumpSeconds = 0.05;

// "Notes/1001" and "Notes/1001.txt" both give "Notes/1001.txt". Applying it twice changes nothing,
// which KeepGoodText relies on when it hands its finished path to LoadText and LoadGoodText.
std::string TextPath(std::string_view file) {
  return std::string(file) + (file.ends_with(".txt") ? "" : ".txt");
}

// Where the version cache keeps the last good copy of a table.
std::string GoodTextPath(std::string_view path) {
  return fmt::format("good/{}/{}", Const::RES_GROUP_CONFIG, path);
}

// ResType::player with "Cat" gives "GamePlayer/Cat". Songs, sounds, backgrounds and materials have
// no folder here and give nothing.
std::optional<std::string> TemplatePath(ResType type, std::string_view name) {
  static const std::map<ResType, std::string_view> kFolders = {
      {ResType::uiWnd, "UIPrefabs"},   {ResType::uiWndItem, "UIPrefabs/PrebfabsItem"},
      {ResType::player, "GamePlayer"}, {ResType::path, "GamePath"},
      {ResType::pathItem, "PathItem"}, {ResType::effect, "Effect"},
      {ResType::roleSkin, "RoleSkin"}, {ResType::weapon, "Weapon"},
      {ResType::animator, "Animator"}};
  const auto folder = kFolders.find(type);
  if (folder == kFolders.end()) return std::nullopt;
  return fmt::format("{}/{}", folder->second, name);
}

std::optional<AssetBundleType> ArchiveOf(ResType type) {
  switch (type) {
    case ResType::audioClipMuisc:
      return AssetBundleType::MusicBGM;
    case ResType::audioClipFx:
    case ResType::audioFever:
      return AssetBundleType::MuiscFx;
    case ResType::tex:
      return AssetBundleType::GameBg;
    default:
      return std::nullopt;
  }
}

// A type without an archive and a name that its archive lacks end alike: the problem is reported
// and the answer is null.
template <class T>
T LoadFromArchive(ResType type, std::string_view name, std::string_view problem) {
  const auto archive = ArchiveOf(type);
  T asset = archive ? AssetBundleMgr::Instance().GetAssetBundle<T>(*archive, name) : nullptr;
  if (!asset) ReportProblem(problem, name);
  return asset;
}

}  // namespace

void ResourceManager::OnStart() { StartRoutine(Pump()); }

// Runs without end, one queue update after each wait of 0.05 seconds, so at most about 20 a
// second. The wait is also what gives control back between rounds.
Routine ResourceManager::Pump() {
  for (;;) {
    co_await Seconds(kPumpSeconds);
    ResmgrNative::Instance().queue.Update();
  }
}

// Starts one read per listed file and calls `finish` from the last answer, whichever file that is.
// With three files, a lost one that was shipped gives false even if the other two were read; a
// lost one that only the server lists still gives true.
void ResourceManager::LoadAllConfig(std::function<void(bool)> finish) {
  ResmgrNative& resmgr = ResmgrNative::Instance();
  const VerInfo* group = resmgr.verLocal.FindGroup(Const::RES_GROUP_CONFIG);
  if (!group || group->Files().empty()) return finish(false);

  struct Tally {
    size_t awaited = 0;
    bool anyRead = false;
    bool shippedFileLost = false;
  };
  // The full count is set before the first read begins, so an answer that comes at once cannot
  // bring it to 0 early. The callbacks share the tally because they may outlive this call.
  const auto tally = std::make_shared<Tally>(Tally{.awaited = group->Files().size()});
  for (const ResInfo& file : group->Files()) {
    const bool shipped = resmgr.verLocal.Ships(Const::RES_GROUP_CONFIG, file.name);
    const auto onLoad = [this, tally, finish, shipped, name = file.name](std::optional<std::string> text) {
      tally->anyRead |= text.has_value();
      tally->shippedFileLost |= shipped && !text;
      if (text) loadedTexts_[name] = std::move(*text);
      if (--tally->awaited == 0) finish(tally->anyRead && !tally->shippedFileLost);
    };
    resmgr.LoadHeldText(Const::RES_GROUP_CONFIG, file.name, Owned(this, onLoad));
  }
}

const std::string* ResourceManager::LoadText(std::string_view file) const {
  const auto text = loadedTexts_.find(TextPath(file));
  return text == loadedTexts_.end() ? nullptr : &text->second;
}

const std::string* ResourceManager::LoadShippedText(std::string_view file) {
  const std::string path = TextPath(file);
  auto shipped = shippedTexts_.find(path);
  if (shipped == shippedTexts_.end()) {
    // Only after a text could not be read, so its small cost on the main thread is rare.
    const std::filesystem::path place = ResmgrNative::Instance().localurl / Const::RES_GROUP_CONFIG / path;
    // A failed read is filed too, so the disk is asked once per file in a run.
    shipped = shippedTexts_.emplace(path, ReadFile(place)).first;
  }
  return shipped->second ? &*shipped->second : nullptr;
}

// Does nothing unless the text is loaded and the file is listed. The file's state in the list then
// decides between dropping the kept copy and renewing it.
void ResourceManager::KeepGoodText(std::string_view file) {
  const std::string path = TextPath(file);
  const std::string* text = LoadText(path);
  ResmgrNative& resmgr = ResmgrNative::Instance();
  const ResInfo* listed = resmgr.verLocal.FindFile(Const::RES_GROUP_CONFIG, path);
  if (!text || !listed) return;
  const std::string kept = GoodTextPath(path);
  if (listed->state != ResState_UseDownloaded) {
    std::error_code ignored;
    // Removal is tried only when a copy could be read, and its failure is passed over. The empty
    // entry set next makes LoadGoodText answer null from memory for the rest of the run, unless a
    // later download is kept.
    if (LoadGoodText(path)) std::filesystem::remove(resmgr.cacheurl / kept, ignored);
    goodTexts_[path] = std::nullopt;
    return;
  }
  const std::string* good = LoadGoodText(path);
  if (good && *good == *text) return;
  // The entry follows the file: when the write fails, memory goes on naming the earlier copy, if
  // there was one.
  if (resmgr.SaveToCache(kept, *text)) goodTexts_[path] = *text;
}

// KeepGoodText assigns to the same entry, so a pointer from here should not be held across a call
// of it for that file.
const std::string* ResourceManager::LoadGoodText(std::string_view file) {
  const std::string path = TextPath(file);
  auto good = goodTexts_.find(path);
  if (good == goodTexts_.end()) {
    good =
        goodTexts_.emplace(path, ReadOwnFile(ResmgrNative::Instance().cacheurl / GoodTextPath(path))).first;
  }
  return good->second ? &*good->second : nullptr;
}

// A text that LoadAllConfig read under the same path is answered from memory, without asking the
// group "resources".
void ResourceManager::LoadText(std::string_view file, std::function<void(const std::string*)> onload) {
  if (const std::string* text = LoadText(file)) return onload(text);
  const std::string path = TextPath(file);
  const auto onLoaded = [this, path, onload](std::optional<std::string> text) {
    // Two loads of one path may be under way together. The first text to arrive stays, so a
    // pointer already handed out keeps its contents, and both callers get the same one.
    if (text) loadedTexts_.try_emplace(path, std::move(*text));
    onload(LoadText(path));
  };
  ResmgrNative::Instance().LoadAssetTextAsync(Const::RES_GROUP_RES, path, Owned(this, onLoaded));
}

void ResourceManager::LoadAudio(std::string_view file, std::function<void(AudioClipPtr)> onload,
                                std::function<void(float)> onProgress) {
  const std::string path = file.ends_with(".mp3") ? std::string(file) : Const::GetSongPath(file);
  const auto onLoaded = [this, path, onload](AudioClipPtr clip) {
    // Callers whose loads overlap all get the clip that was filed first. A null is not filed, so
    // the next call tries again.
    if (clip) clip = loadedAudio_.try_emplace(path, clip).first->second;
    if (onload) onload(std::move(clip));
  };
  if (const auto kept = loadedAudio_.find(path); kept != loadedAudio_.end()) return onLoaded(kept->second);
  ResmgrNative::Instance().LoadAssetAudioAsync(Const::RES_GROUP_RES, path, Owned(this, onLoaded),
                                               std::move(onProgress));
}

void ResourceManager::LoadTexture(std::string_view file, std::function<void(SpritePtr)> onload,
                                  Image* image) {
  if (file.empty()) return;
  const std::string path = file.ends_with(".jpg") ? std::string(file) : Const::GetImagePath(file);
  // The callback runs before the image is touched, and a null sprite leaves the image's present
  // picture in place.
  const auto answer = [onload, image = Ref<Image>(image)](const SpritePtr& sprite) {
    if (onload) onload(sprite);
    if (sprite && image) image->SetSprite(sprite);
  };
  if (const auto kept = loadedSprites_.find(path); kept != loadedSprites_.end()) return answer(kept->second);

  const auto onLoaded = [this, path, answer](TexturePtr texture) {
    if (texture) return answer(loadedSprites_.try_emplace(path, Sprite::Whole(texture)).first->second);
    GameLog::Debug("没有加载到:{}", path);
    answer(nullptr);
  };
  ResmgrNative::Instance().LoadAssetImageAsync(Const::RES_GROUP_RES, path, Owned(this, onLoaded));
}

// Asks without reporting a problem, as Load does for a missing archive asset. A material has
// neither an archive nor a template path here, so the answer for ResType::mat is false.
bool ResourceManager::Has(ResType type, std::string_view name) {
  if (const auto archive = ArchiveOf(type)) return AssetBundleMgr::Instance().Has(*archive, name);
  const auto path = TemplatePath(type, name);
  return path && Shared<TemplateLibrary>().Has(*path);
}

// The general template has no body, so each T needs a specialisation here and its declaration in
// the header.
template <>
TemplatePtr ResourceManager::Load(ResType type, std::string_view name) {
  const auto path = TemplatePath(type, name);
  return path ? Shared<TemplateLibrary>().Load(*path) : nullptr;
}

template <>
MaterialPtr ResourceManager::Load(ResType type, std::string_view name) {
  return type == ResType::mat ? Shared<MaterialLibrary>().Load(name) : nullptr;
}

template <>
AudioClipPtr ResourceManager::Load(ResType type, std::string_view name) {
  return LoadFromArchive<AudioClipPtr>(type, name, "missing sound");
}

template <>
TexturePtr ResourceManager::Load(ResType type, std::string_view name) {
  return LoadFromArchive<TexturePtr>(type, name, "missing background");
}

template <>
SpritePtr ResourceManager::Load(ResType type, std::string_view name) {
  return Sprite::Whole(Load<TexturePtr>(type, name));
}

}  // namespace lanefall::inline resources
