#include "resources/resmgr_native.h"

#include <memory>

#include "core/game_log.h"
#include "core/round/game_data_mgr.h"
#include "core/util/strings.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/net/url.h"
#include "engine/storage/archive.h"
#include "engine/storage/files.h"
#include "platform/folders.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/decode_texture.h"
#include "resources/resource_events.h"
#include "resources/version/server_check.h"

namespace lanefall::inline resources {
namespace fs = std::filesystem;
namespace {

constexpr auto kCacheFolder = "vercache";
constexpr std::string_view kPathPlaceholder = "{0}";

// No text of ours begins with a tag. One that does is a network's sign-in page, and must not be kept.
std::optional<std::string> DecodeText(std::string bytes) {
  if (bytes.empty() || bytes.starts_with('<')) return std::nullopt;
  return bytes;
}

// Reads and decodes on a worker thread. The answer is empty when either fails.
template <class T>
void ReadInBackground(const Object* owner, fs::path file, std::function<T(std::string)> decode,
                      std::function<void(T)> onLoad) {
  const auto result = std::make_shared<T>();
  Shared<Workers>().Run(
      owner,
      [result, file = std::move(file), decode = std::move(decode)](std::stop_token) {
        if (auto bytes = ReadFile(file)) *result = decode(std::move(*bytes));
      },
      [result, onLoad = std::move(onLoad)] { onLoad(std::move(*result)); });
}

}  // namespace

void ResmgrNative::BeginInit(std::string remoteUrl, std::function<void(bool)> onInit,
                             std::vector<std::string> groups, int taskMaxCount, bool checkRemote) {
  GameLog::Info("Resmgr Native Remote Url \n {0} \nTaskMaxCount {1}  CheckRemote {2}", remoteUrl,
                taskMaxCount, checkRemote);
  remoteurl_ = std::move(remoteUrl);
  queue.taskMaxCount = taskMaxCount;
  cacheurl = Shared<Folders>().data / kCacheFolder;
  verLocal = LocalVersion(localurl, cacheurl, groups);
  GameLog::Debug("(ver)onInitLocal");
  if (!checkRemote) return onInit(false);
  GameLog::Debug("(ver)initRemote");

  FetchRemoteVersion(*this, std::move(groups), [this, onInit](std::optional<RemoteVersion> remote) {
    if (remote) MergeRemote(*remote);
    onInit(!remote);
  });
}

void ResmgrNative::MergeRemote(const RemoteVersion& remote) {
  GameLog::Debug("(ver)onInitRemote");
  for (const auto& [name, group] : remote.groups) {
    if (!group.list) continue;
    for (const FileList::Line& line : group.list->lines) servedHashes_[name + "/" + line.name] = line.hash;
  }
  verLocal.MergeRemote(remote);
  verLocal.Save();
}

std::vector<std::string> ResmgrNative::GetNeedDownloadRes(std::string_view group) {
  std::vector<std::string> names;
  const VerInfo* record = verLocal.FindGroup(group);
  if (!record) {
    LogWarning("指定的Group:{} 不存在于版本库中", group);
    return names;
  }
  for (const ResInfo& file : record->Files()) {
    const bool isStray = file.FileName() == "Thumbs.db" || file.FileName() == "thumbs.db";
    if (file.needupdate && !isStray) names.push_back(file.name);
  }
  return names;
}

bool ResmgrNative::CheckFileExist(std::string_view group, std::string_view path) {
  const ResInfo* file = verLocal.FindFile(group, path);
  return file && file->state != ResState_UseRemote;
}

std::string ResmgrNative::UrlOf(std::string_view path) const {
  std::string url = remoteurl_;
  const size_t place = url.find(kPathPlaceholder);
  if (place == url.npos) return url;
  const std::string served = fs::path(path).has_extension() ? std::string(path) : Strings::Lower(path);
  return url.replace(place, kPathPlaceholder.size(), EscapeUrlPath(served));
}

void ResmgrNative::LoadFromRemote(std::string_view path, OnDownResult onload) {
  GameLog::Debug("(ResmgrNative)Request ulr {}", UrlOf(path));
  queue.Load({.url = UrlOf(path), .path = std::string(path)}, std::move(onload));
}

void ResmgrNative::Download(const std::string& group, const std::string& path, OnDownResult onDown,
                            OnProgress onProgress) {
  VerInfo* record = verLocal.FindGroup(group);
  // A name may come from a downloaded table, and must fit both the cache's folder and its lists.
  if (!record || !IsSafeRelativePath(path) || path.find_first_of("|@") != path.npos) {
    if (onDown) onDown({.error = fmt::format("there can be no file {}/{}", group, path)});
    return;
  }
  GameLog::Debug("(ResmgrNative)   Download {}", path);
  ResInfo* file = record->Find(path);
  if (!file) file = &record->Add({.name = path, .state = ResState_UseRemote});
  file->needupdate = true;

  const std::string served = group + "/" + path;
  queue.Load({.url = UrlOf(served),
              .path = served,
              .file = cacheurl / served,
              .hash = servedHashes_[served],
              .record = std::bind_front(&ResmgrNative::RecordDownload, this, group, path)},
             std::move(onDown), std::move(onProgress));
}

void ResmgrNative::RecordDownload(const std::string& group, const std::string& path,
                                  const DownResult& result) {
  // Looked up anew, since a version check may have replaced the set meanwhile.
  VerInfo* record = verLocal.FindGroup(group);
  if (record && result.Succeeded()) {
    record->Add({path, result.hash, result.size, ResState_UseDownloaded});
    verLocal.Save();
  }
  Shared<ResourceEvents>().onDownloadResult.Raise(result.Succeeded());
}

template <class T>
void ResmgrNative::Read(const std::string& group, const std::string& path, Decoder<T> decode,
                        std::function<void(T)> onLoad) {
  const ResInfo* file = verLocal.FindFile(group, path);
  const fs::path& folder = file && file->state == ResState_UseDownloaded ? cacheurl : localurl;
  ReadInBackground<T>(this, folder / group / path, std::move(decode), [this, group, path, onLoad](T loaded) {
    if (ResInfo* lost = loaded ? nullptr : verLocal.FindFile(group, path)) {
      GameLog::FileError(fmt::format("{}/{}", group, path), "加载失败");
      lost->state = ResState_UseRemote;
      lost->needupdate = true;
      verLocal.Save();
    }
    onLoad(std::move(loaded));
  });
}

template <class T>
void ResmgrNative::DownloadAndRead(const std::string& group, const std::string& path, Decoder<T> decode,
                                   std::function<void(T)> onLoad, OnProgress onProgress,
                                   std::function<void()> onDownloaded) {
  if (CheckFileExist(group, path)) return Read<T>(group, path, std::move(decode), std::move(onLoad));
  const auto onDown = [=, this](const DownResult& result) {
    if (!result.Succeeded()) return onLoad(T());
    if (onDownloaded) onDownloaded();
    Read<T>(group, path, decode, onLoad);
  };
  Download(group, path, onDown, std::move(onProgress));
}

void ResmgrNative::LoadAssetTextAsync(const std::string& group, const std::string& path, OnText onLoad,
                                      OnProgress onProgress) {
  DownloadAndRead<std::optional<std::string>>(group, path, DecodeText, std::move(onLoad),
                                              std::move(onProgress));
}

void ResmgrNative::LoadAssetAudioAsync(const std::string& group, const std::string& path,
                                       std::function<void(AudioClipPtr)> onLoad, OnProgress onProgress) {
  const std::string name = fs::path(path).stem();
  if (auto builtIn =
          AssetBundleMgr::Instance().GetAssetBundle<AudioClipPtr>(AssetBundleType::MusicBGM, name)) {
    return onLoad(std::move(builtIn));
  }
  const auto decode = [name](std::string bytes) { return AudioClip::FromMp3(name, std::move(bytes)); };
  DownloadAndRead<AudioClipPtr>(group, path, decode, std::move(onLoad), std::move(onProgress), [] {
    const GameDataMgr& round = GameDataMgr::Instance();
    if (round.tryListenSongData) Shared<ResourceEvents>().onSongLoadSuccess.Raise(round.loadingSongId);
  });
}

void ResmgrNative::LoadAssetImageAsync(const std::string& group, const std::string& path,
                                       std::function<void(TexturePtr)> onLoad) {
  const auto decode = [path](std::string bytes) { return DecodeTexture(bytes, path); };
  DownloadAndRead<TexturePtr>(group, path, decode, std::move(onLoad), {});
}

void ResmgrNative::LoadAssetBundleAsync(const std::string& group, const std::string& path,
                                        std::function<void(std::shared_ptr<Archive>)> onLoad) {
  const auto decode = [path](std::string bytes) { return Archive::FromBytes(path, std::move(bytes)); };
  DownloadAndRead<std::shared_ptr<Archive>>(group, path, decode, std::move(onLoad), {});
}

bool ResmgrNative::SaveToCache(std::string_view path, std::string_view data) const {
  return IsSafeRelativePath(path) && ReplaceFile(cacheurl / path, data);
}

void ResmgrNative::LoadHeldText(const std::string& group, const std::string& path, OnText onLoad) {
  using Text = std::optional<std::string>;
  Read<Text>(group, path, DecodeText, [=, this](Text text) {
    if (text) return onLoad(std::move(text));
    ReadInBackground<Text>(this, localurl / group / path, DecodeText, onLoad);
  });
}

}  // namespace lanefall::inline resources
