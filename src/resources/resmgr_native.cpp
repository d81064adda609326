#include "resources/resmgr_native.h"

#include <memory>
#include <utility>

#include "core/const.h"
#include "core/game_log.h"
#include "core/round/game_data_mgr.h"
#include "core/util/strings.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/workers.h"
#include "engine/net/url.h"
#include "engine/storage/archive.h"
#include "engine/storage/files.h"
#include "platform/folders.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/decode_texture.h"
#include "resources/resource_events.h"

namespace lanefall::inline resources {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kCacheFolder = LocalVersion::kFolder;
using From = LoadStreamingAssets::From;
constexpr std::string_view kPathPlaceholder = "{0}";

// No text of ours begins with a tag. One that does is a network's sign-in page, and must not be kept.
std::optional<std::string> DecodeText(std::string bytes) {
  if (bytes.empty() || bytes.starts_with('<')) return std::nullopt;
  return bytes;
}

std::optional<std::string> AsBytes(std::string bytes) { return bytes; }

LoadStreamingAssets::Decoder<AudioClipPtr> AudioDecoder(const std::string& path) {
  return [name = fs::path(path).stem().string()](std::string bytes) {
    return AudioClip::FromMp3(name, std::move(bytes));
  };
}

LoadStreamingAssets::Decoder<TexturePtr> ImageDecoder(const std::string& path) {
  return [path](std::string bytes) { return DecodeTexture(bytes, path); };
}

LoadStreamingAssets::Decoder<std::shared_ptr<Archive>> BundleDecoder(const std::string& path) {
  return [path](std::string bytes) { return Archive::FromBytes(path, std::move(bytes)); };
}

// A copy that is not the listed one is damaged, though it may decode: cut short, or of other bytes, as an
// unsynced file is after a power cut.
template <class T>
LoadStreamingAssets::Decoder<T> Checked(std::optional<ResInfo> listed,
                                        LoadStreamingAssets::Decoder<T> decode) {
  return [decode = std::move(decode), listed = std::move(listed)](std::string bytes) {
    if (listed && (std::ssize(bytes) != listed->size || FileHash(bytes) != listed->hash)) return T();
    return decode(std::move(bytes));
  };
}

// A file that an older list had downloaded where a folder of the cache now stands would fail every download
// below it, on every start, and a link there would have the download written outside. Either is removed;
// nothing outside the cache is touched.
void ClearFoldersOf(const fs::path& cache, std::string_view served) {
  fs::path folder = cache;
  for (const fs::path& part : fs::path(served).parent_path()) {
    folder /= part;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (fs::is_directory(status)) continue;
    if (fs::exists(status)) {
      GameLog::Debug("(ResmgrNative) {} stood where a folder must", folder.string());
      fs::remove(folder, error);
    }
    return;
  }
}

}  // namespace

void ResmgrNative::BeginInit(std::string remoteUrl, std::function<void(bool)> onInit,
                             std::vector<std::string> groups, int taskMaxCount, bool checkRemote) {
  GameLog::Info("Resmgr Native Remote Url \n {0} \nTaskMaxCount {1}  CheckRemote {2}", remoteUrl,
                taskMaxCount, checkRemote);
  remoteurl_ = std::move(remoteUrl);
  serverVer_.reset();
  refusedLists_.clear();
  queue.taskMaxCount = taskMaxCount;
  cacheurl = Shared<Folders>().data / kCacheFolder;
  verLocal.BeginInit(localurl, cacheurl, groups);
  GameLog::Debug("(ver)onInitLocal");
  if (!checkRemote) return onInit(false);
  GameLog::Debug("(ver)initRemote");

  RemoteVersion::BeginInit(*this, std::move(groups), [this, onInit](std::optional<RemoteVersion> remote) {
    if (remote) MergeRemote(*remote);
    onInit(!remote);
  });
}

void ResmgrNative::MergeRemote(const RemoteVersion& remote, bool anyVersion) {
  GameLog::Debug("(ver)onInitRemote");
  for (const auto& [name, group] : remote.groups) {
    if (group.tooLong) refusedLists_.insert(name);
  }
  verLocal.MergeRemote(remote, anyVersion);
  verLocal.Save();
  serverVer_ = remote.ver;
}

bool ResmgrNative::IsListRefused(std::string_view group) const { return refusedLists_.contains(group); }

bool ResmgrNative::IsListCurrent(std::string_view group) {
  return serverVer_ && !verLocal.IsBehind(group, *serverVer_);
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
                            OnProgress onProgress, bool UpdateVerInfo) {
  Fetch(group, path, std::move(onDown), std::move(onProgress), UpdateVerInfo, {});
}

void ResmgrNative::Fetch(const std::string& group, const std::string& path, OnDownResult onDown,
                         OnProgress onProgress, bool UpdateVerInfo, Attempt attempt) {
  VerInfo* record = verLocal.FindGroup(group);
  // A name may come from a downloaded table, and must fit both the cache's folder and its lists.
  if (!record || path.find_first_of("|@") != path.npos || !IsFileName(path) ||
      !(record->Find(path) || record->Fits(path))) {
    if (onDown) onDown({.error = fmt::format("there can be no file {}/{}", group, path)});
    return;
  }
  ResInfo* file = record->Find(path);
  // Without a hash nothing tells the file from a network's page of the same name, which would be kept as it.
  // The server's list gives the hash, or shows that the server does not list the file. A list too long to
  // be one of ours is asked for again at the next start.
  if ((!file || file->hash.empty()) && !IsListCurrent(group)) {
    if (IsListRefused(group)) {
      if (onDown) onDown({.error = fmt::format("the server's list of {} is too long", group)});
      return;
    }
    return RemoteVersion::BeginInit(*this, {group}, [=, this](std::optional<RemoteVersion> remote) {
      if (remote) MergeRemote(*remote);
      // The lists have just been read, for this load.
      if (IsListCurrent(group)) {
        return Fetch(group, path, onDown, onProgress, UpdateVerInfo,
                     {false, attempt.placeChecked, attempt.late});
      }
      if (onDown) onDown({.error = fmt::format("the server's list of {} cannot be had", group)});
    });
  }
  const std::string served = group + "/" + path;
  ClearFoldersOf(cacheurl, served);
  if (file && !attempt.placeChecked && !IsCurrentCopy(*file)) {
    return CheckPlace(group, path, cacheurl / served, [=, this](bool taken) {
      if (!taken) {
        return Fetch(group, path, onDown, onProgress, UpdateVerInfo, {attempt.mayReread, true, attempt.late});
      }
      const ResInfo* listed = verLocal.FindFile(group, path);
      const DownResult whole{.hash = listed ? listed->hash : "", .size = listed ? listed->size : 0};
      RecordDownload(group, path, UpdateVerInfo, whole);
      if (onDown) onDown(whole);
    });
  }
  GameLog::Debug("(ResmgrNative)   Download {}", path);
  if (!file) file = &record->Add({.name = path, .state = ResState_UseRemote});
  file->needupdate = true;

  // Whatever the start has fetched, the device's list knows what the file must be. When the server holds
  // another copy, a release has come since the lists were read, or gone: they are read again, once for this
  // load, and the copy that the server names now is fetched. Wrong bytes stay refused.
  const auto reread = [attempt](const DownResult& result) { return result.otherCopy && attempt.mayReread; };
  const auto answer = [=, this](const DownResult& result) {
    if (!reread(result)) {
      if (onDown) onDown(result);
      return;
    }
    FetchAsListedNow(group, path, result, onDown, onProgress, UpdateVerInfo, attempt.late);
  };
  queue.Load({.url = UrlOf(served),
              .path = served,
              .file = cacheurl / served,
              .hash = file->hash,
              .size = file->size,
              .record =
                  [=, this](const DownResult& result) {
                    // Recorded once the lists have been read again.
                    if (!reread(result)) RecordDownload(group, path, UpdateVerInfo, result);
                  }},
             answer, std::move(onProgress));
  if (attempt.late) {
    const double now = Shared<Clock>().UnscaledTime();
    queue.WhenLate(UrlOf(served), std::max(0.0, attempt.late->due - now), attempt.late->call);
  }
}

void ResmgrNative::FetchAsListedNow(const std::string& group, const std::string& path,
                                    const DownResult& refused, OnDownResult onDown, OnProgress onProgress,
                                    bool UpdateVerInfo, std::optional<Attempt::Late> late) {
  const ResInfo* listed = verLocal.FindFile(group, path);
  const ResInfo before = listed ? *listed : ResInfo();
  RemoteVersion::BeginInit(
      *this, {group},
      [=, this](std::optional<RemoteVersion> remote) {
        if (remote) MergeRemote(*remote, /*anyVersion=*/true);
        const ResInfo* now = verLocal.FindFile(group, path);
        if (!now || (now->hash == before.hash && now->size == before.size)) {
          GameLog::Debug("(ResmgrNative) the server's {}/{} is not the one that its list names", group, path);
          RecordDownload(group, path, UpdateVerInfo, refused);
          if (onDown) onDown(refused);
          return;
        }
        Fetch(group, path, onDown, onProgress, UpdateVerInfo, {false, true, late});
      },
      /*anyVersion=*/true);
}

bool ResmgrNative::IsCurrentCopy(const ResInfo& file) {
  return file.state == ResState_UseDownloaded && !file.needupdate;
}

// A copy at a file's place that the list does not account for is what a full disk, or a failed write of the
// list, leaves between a download and its record. It is taken when it is the listed file; otherwise it goes,
// since it takes room, unless it is the held copy that stands in for a new one.
void ResmgrNative::CheckPlace(const std::string& group, const std::string& path, const fs::path& place,
                              std::function<void(bool taken)> then) {
  std::error_code error;
  // A link or a pipe at the place is none of ours, whatever it leads to: it goes, and the file is fetched.
  if (!KeepKind(place, EntryKind::File) || !fs::is_regular_file(fs::symlink_status(place, error)))
    return then(false);
  const std::uintmax_t size = fs::file_size(place, error);
  if (error) return then(false);
  // The held copy stands in while a new one is due, and is told by its own hash when it is read.
  const auto isHeld = [](const ResInfo& file, const std::function<bool(const ResInfo&)>& same) {
    return file.state == ResState_UseDownloaded && (file.heldHash.empty() || same(file));
  };
  const ResInfo& file = *verLocal.FindFile(group, path);
  if (file.hash.empty() || !std::cmp_equal(size, file.size)) {
    if (!isHeld(file, [size](const ResInfo& file) { return std::cmp_equal(size, file.heldSize); })) {
      GameLog::Debug("(ResmgrNative) {} is no copy that its list names, and is removed", place.string());
      fs::remove(place, error);
    }
    return then(false);
  }
  const auto hashOf = [](std::string bytes) { return std::optional(FileHash(bytes)); };
  // Those who wait for the downloads wait for this too.
  queue.Hold();
  streamingAssetsMgr_.LoadFromStreamingAssets<std::optional<std::string>>(
      this, From::Cache, place, hashOf, [=, this](std::optional<std::string> hash) {
        queue.Release();
        const ResInfo* now = verLocal.FindFile(group, path);
        if (!now || IsCurrentCopy(*now) || !hash) return then(false);
        if (*hash == now->hash && std::cmp_equal(size, now->size)) {
          GameLog::Debug("(ResmgrNative) {} is the listed file, and is taken", place.string());
          return then(true);
        }
        if (!isHeld(*now, [&](const ResInfo& file) { return *hash == file.heldHash; })) {
          std::error_code ignored;
          fs::remove(place, ignored);
        }
        then(false);
      });
}

void ResmgrNative::RecordDownload(const std::string& group, const std::string& path, bool UpdateVerInfo,
                                  const DownResult& result) {
  // Looked up anew, since a version check may have replaced the set meanwhile.
  VerInfo* record = verLocal.FindGroup(group);
  ResInfo* file = record ? record->Find(path) : nullptr;
  if (record && !file && result.Succeeded()) file = &record->Add({.name = path});
  if (file && result.Succeeded()) {
    // The hash and size stay those of the list, which the download has matched. One that no list gave would
    // hold the next download to this copy, which may be the wrong one.
    file->state = ResState_UseDownloaded;
    file->needupdate = false;
    file->heldHash.clear();
    if (UpdateVerInfo) verLocal.Save();
  }
  const std::string name = fmt::format("{}/{}", group, path);
  if (result.noRoom) {
    noRoom_.insert(name);
  } else if (const auto held = noRoom_.find(name); held != noRoom_.end()) {
    noRoom_.erase(held);
  }
  Shared<ResourceEvents>().onDownloadResult.Raise(result.Succeeded());
}

// The size and hash of the copy that the device holds of a listed file, as far as a list gives them: the
// package's list for the package's copy, and the device's for a finished download. While a newer copy is
// due, the device's list gives that one, and keeps the held copy's beside it.
std::optional<ResInfo> ResmgrNative::HeldCopy(const std::string& group, const std::string& path) {
  const ResInfo* file = verLocal.FindFile(group, path);
  if (file && file->state == ResState_UseDownloaded) {
    if (file->needupdate && file->heldHash.empty()) return std::nullopt;
    if (file->needupdate) return ResInfo{.hash = file->heldHash, .size = file->heldSize};
    if (file->hash.empty()) return std::nullopt;
    return *file;
  }
  const ResInfo* shipped = verLocal.FindShipped(group, path);
  if (!shipped || shipped->hash.empty()) return std::nullopt;
  return *shipped;
}

template <class T>
void ResmgrNative::Read(const std::string& group, const std::string& path, Decoder<T> decode,
                        std::function<void(T)> onLoad, bool markLost) {
  const ResInfo* file = verLocal.FindFile(group, path);
  const bool downloaded = file && file->state == ResState_UseDownloaded;
  const fs::path place = (downloaded ? cacheurl : localurl) / group / path;
  const std::optional<ResInfo> expected = HeldCopy(group, path);
  Decoder<T> checked = Checked<T>(expected, std::move(decode));
  const auto onRead = [this, group, path, onLoad, markLost, downloaded, place, expected](T loaded) {
    // A new copy may have taken the place meanwhile, which this read was not checked against: that one is
    // no loss.
    if (!loaded && markLost && !IsSameCopy(group, path, downloaded, expected))
      return onLoad(std::move(loaded));
    ResInfo* lost = loaded || !markLost ? nullptr : verLocal.FindFile(group, path);
    const std::string name = fmt::format("{}/{}", group, path);
    // The package's own copy comes again with every download of the same bytes; only a newer one mends it.
    // A file that the package lacks is fetched, and so is a table, without which the game cannot start.
    const bool damaged = lost && !downloaded && verLocal.Ships(group, path) && fs::exists(place);
    const bool kept = damaged && group != Const::RES_GROUP_CONFIG;
    if (markLost && kept && !lost->needupdate) {
      damaged_.insert(name);
    } else if (markLost) {
      damaged_.erase(name);
    }
    if (lost) GameLog::FileError(name, damaged ? "the package's copy is damaged" : "加载失败");
    if (lost && !kept) ForgetCopy(*lost, downloaded ? place : fs::path());
    onLoad(std::move(loaded));
  };
  streamingAssetsMgr_.LoadFromStreamingAssets<T>(this, downloaded ? From::Cache : From::Package, place,
                                                 std::move(checked), onRead);
}

bool ResmgrNative::IsSameCopy(const std::string& group, const std::string& path, bool downloaded,
                              const std::optional<ResInfo>& expected) {
  const ResInfo* file = verLocal.FindFile(group, path);
  const std::optional<ResInfo> now = HeldCopy(group, path);
  return (file && file->state == ResState_UseDownloaded) == downloaded &&
         now.has_value() == expected.has_value() &&
         (!now || (now->hash == expected->hash && now->size == expected->size));
}

// A downloaded copy that went bad is dropped, and fetched again.
void ResmgrNative::ForgetCopy(ResInfo& file, const fs::path& downloaded) {
  std::error_code ignored;
  if (!downloaded.empty()) fs::remove(downloaded, ignored);
  file.state = ResState_UseRemote;
  file.needupdate = true;
  file.heldHash.clear();
  verLocal.Save();
}

bool ResmgrNative::IsDamaged(std::string_view group, std::string_view path) const {
  return damaged_.contains(fmt::format("{}/{}", group, path));
}

bool ResmgrNative::LacksRoom(std::string_view group, std::string_view path) const {
  return noRoom_.contains(fmt::format("{}/{}", group, path));
}

template <class T>
void ResmgrNative::DownloadAndRead(const std::string& group, const std::string& path, Decoder<T> decode,
                                   std::function<void(T)> onLoad, OnProgress onProgress,
                                   std::function<void()> onDownloaded, HeldReader<T> readHeld) {
  const ResInfo* file = verLocal.FindFile(group, path);
  const bool held = file && file->state != ResState_UseRemote;
  if (held && !file->needupdate) {
    // A downloaded copy that turns out damaged or lost is fetched again at once.
    return Read<T>(group, path, decode, [=, this](T loaded) {
      if (loaded || CheckFileExist(group, path)) return onLoad(std::move(loaded));
      DownloadAndRead<T>(group, path, decode, onLoad, onProgress, onDownloaded);
    });
  }
  // A copy that the list does not know of stands in for the new one, as long as that cannot be read.
  const HeldReader<T> standIn = readHeld;
  if (held && !readHeld) {
    readHeld = [=, this](std::function<void(T)> answer) { Read<T>(group, path, decode, std::move(answer)); };
  }
  // The copy that the device holds serves when the new one is slow to come, which goes on coming for the
  // next time. The first answer counts; one that the held copy cannot give is left to the download.
  const auto answered = std::make_shared<bool>(false);
  const auto answer = [answered, onLoad](T loaded) {
    if (!std::exchange(*answered, true)) onLoad(std::move(loaded));
  };
  const auto askedHeld = std::make_shared<bool>(false);
  const auto fromHeld = [readHeld, answered, answer, askedHeld] {
    if (*answered || std::exchange(*askedHeld, true)) return;
    readHeld([answer](T loaded) {
      if (loaded) answer(std::move(loaded));
    });
  };
  const auto orStandIn = [standIn, answer](T loaded) {
    if (loaded || !standIn) return answer(std::move(loaded));
    standIn(answer);
  };
  const auto onDown = [=, this](const DownResult& result) {
    if (result.Succeeded() && onDownloaded) onDownloaded();
    if (*answered) return;
    if (result.Succeeded() || CheckFileExist(group, path)) return Read<T>(group, path, decode, orStandIn);
    orStandIn(T());
  };
  // The patience runs from now, however often the request is made.
  Attempt attempt;
  if (readHeld) attempt.late = {Shared<Clock>().UnscaledTime() + kNewCopyPatience, fromHeld};
  Fetch(group, path, onDown, std::move(onProgress), /*UpdateVerInfo=*/true, std::move(attempt));
}

void ResmgrNative::LoadAssetTextAsync(const std::string& group, const std::string& path, OnText onLoad,
                                      OnProgress onProgress) {
  DownloadAndRead<std::optional<std::string>>(group, path, DecodeText, std::move(onLoad),
                                              std::move(onProgress));
}

void ResmgrNative::LoadAssetAudioAsync(const std::string& group, const std::string& path,
                                       std::function<void(AudioClipPtr)> onLoad, OnProgress onProgress) {
  const std::string name = fs::path(path).stem();
  AssetBundleMgr& archives = AssetBundleMgr::Instance();
  const auto fromArchive = [name] {
    return AssetBundleMgr::Instance().GetAssetBundle<AudioClipPtr>(AssetBundleType::MusicBGM, name);
  };
  // A song of the archive plays from it, unless the server lists another copy. That one is fetched, and the
  // archive's stands in while it cannot be had. A copy that the archive cannot give has no hash to match, so
  // any that the server lists counts as another.
  const ResInfo* listed = verLocal.FindFile(group, path);
  HeldReader<AudioClipPtr> readArchive;
  if ((!listed || listed->state != ResState_UseDownloaded) && archives.Has(AssetBundleType::MusicBGM, name)) {
    const auto shipped = archives.GetAssetHash(AssetBundleType::MusicBGM, name);
    const bool changed = listed && !listed->hash.empty() && listed->hash != shipped;
    if (!changed) {
      const std::string file = fmt::format("{}/{}", group, path);
      if (auto clip = fromArchive()) {
        damaged_.erase(file);
        return onLoad(std::move(clip));
      }
      // Downloading the same bytes would not mend the archive's copy.
      GameLog::FileError(file, "the package's copy is damaged");
      damaged_.insert(file);
      return onLoad(nullptr);
    }
    readArchive = [fromArchive](std::function<void(AudioClipPtr)> answer) { answer(fromArchive()); };
  }
  const auto onDownloaded = [] {
    const GameDataMgr& round = GameDataMgr::Instance();
    if (round.tryListenSongData) Shared<ResourceEvents>().onSongLoadSuccess.Raise(round.loadingSongId);
  };
  DownloadAndRead<AudioClipPtr>(group, path, AudioDecoder(path), std::move(onLoad), std::move(onProgress),
                                onDownloaded, std::move(readArchive));
}

void ResmgrNative::LoadAssetImageAsync(const std::string& group, const std::string& path,
                                       std::function<void(TexturePtr)> onLoad) {
  DownloadAndRead<TexturePtr>(group, path, ImageDecoder(path), std::move(onLoad), {});
}

void ResmgrNative::LoadAssetBundleAsync(const std::string& group, const std::string& path,
                                        std::function<void(std::shared_ptr<Archive>)> onLoad) {
  DownloadAndRead<std::shared_ptr<Archive>>(group, path, BundleDecoder(path), std::move(onLoad), {});
}

void ResmgrNative::BeginLoadTextAsset(const std::string& group, const std::string& path, OnText onLoad) {
  Read<std::optional<std::string>>(group, path, DecodeText, std::move(onLoad));
}

void ResmgrNative::BeginLoadAssetAudio(const std::string& group, const std::string& path,
                                       std::function<void(AudioClipPtr)> onLoad) {
  Read<AudioClipPtr>(group, path, AudioDecoder(path), std::move(onLoad));
}

void ResmgrNative::BeginLoadAssetImage(const std::string& group, const std::string& path,
                                       std::function<void(TexturePtr)> onLoad) {
  Read<TexturePtr>(group, path, ImageDecoder(path), std::move(onLoad));
}

void ResmgrNative::BeginLoadAssetBundle(const std::string& group, const std::string& path,
                                        std::function<void(std::shared_ptr<Archive>)> onLoad) {
  Read<std::shared_ptr<Archive>>(group, path, BundleDecoder(path), std::move(onLoad));
}

void ResmgrNative::BeginLoadString(const std::string& group, const std::string& path, OnText onLoad) {
  const auto onRead = [onLoad](std::optional<std::string> text) {
    if (text && !text->empty()) onLoad(std::move(text));
  };
  Read<std::optional<std::string>>(group, path, AsBytes, onRead, /*markLost=*/false);
}

void ResmgrNative::BeginLoadAssetData(const std::string& group, const std::string& path, OnText onLoad) {
  Read<std::optional<std::string>>(group, path, AsBytes, std::move(onLoad), /*markLost=*/false);
}

void ResmgrNative::LoadFromStreamingAssets(const std::string& path, OnText onLoad) {
  streamingAssetsMgr_.LoadFromStreamingAssets<std::optional<std::string>>(
      this, From::Package, localurl / path, AsBytes, std::move(onLoad));
}

void ResmgrNative::LoadFromStreamingAssetsCache(const std::string& path, OnText onLoad) {
  streamingAssetsMgr_.LoadFromStreamingAssets<std::optional<std::string>>(this, From::Cache, cacheurl / path,
                                                                          AsBytes, std::move(onLoad));
}

bool ResmgrNative::SaveToCache(std::string_view path, std::string_view data) const {
  return IsSafeRelativePath(path) && ReplaceFile(cacheurl / path, data);
}

void ResmgrNative::LoadHeldText(const std::string& group, const std::string& path, OnText onLoad) {
  const ResInfo* file = verLocal.FindFile(group, path);
  const bool downloaded = file && file->state == ResState_UseDownloaded;
  BeginLoadTextAsset(group, path, [=, this](std::optional<std::string> text) {
    // Any other copy was read from the package already.
    if (text || !downloaded) return onLoad(std::move(text));
    // The package's copy, checked against the package's list as any copy is against its own.
    const ResInfo* shipped = verLocal.FindShipped(group, path);
    std::optional<ResInfo> listed;
    if (shipped && !shipped->hash.empty()) listed = *shipped;
    const fs::path place = localurl / group / path;
    const auto onRead = [onLoad, place,
                         name = fmt::format("{}/{}", group, path)](std::optional<std::string> text) {
      std::error_code ignored;
      if (!text && fs::exists(place, ignored)) GameLog::FileError(name, "the package's copy is damaged");
      onLoad(std::move(text));
    };
    streamingAssetsMgr_.LoadFromStreamingAssets<std::optional<std::string>>(
        this, From::Package, place, Checked<std::optional<std::string>>(std::move(listed), DecodeText),
        onRead);
  });
}

}  // namespace lanefall::inline resources
