/*
 * Keeps the device's record of which files each group has and at which list version, built from
 * three sources. `BeginInit` reads the package's lists into `builtIn_`, copies them to `groups_`
 * and lays the version cache over that copy. `MergeRemote` later brings in what the server
 * announced, and the save methods write `groups_` back to the cache. `builtIn_` stays as the
 * package gave it, for `FindShipped` and for comparing versions. A group's `listverid` decides
 * which source wins and whether the server is asked again.
 */
#include "resources/version/local_version.h"

#include <algorithm>

#include "core/const.h"
#include "core/game_log.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/storage/files.h"
#include "resources/resource_events.h"

namespace lanefall::inline resources {
namespace fs = std::filesystem;
namespace {

constexpr auto kCacheIndex = "vercache.ver.txt";
constexpr float kStorageToastSeconds = 2;

// An empty file counts as no index, so `MergeLocalVer` then writes a new one.
std::optional<GroupIndex> ReadIndex(const fs::path& file) {
  const auto text = ReadOwnFile(file);
  return text && !text->empty() ? GroupIndex::Parse(*text) : std::nullopt;
}

// After an update of the application its files win; otherwise the cache knows better.
void MergeBuiltIn(const VerInfo& builtIn, VerInfo& cached) {
  // With the cache at 5 and the package at 7, all shipped entries are added and the version
  // becomes 7. With both at 7, the cached entries stay and the package supplies just the names
  // they lack.
  const bool packageIsNewer = cached.listverid < builtIn.listverid;
  for (const ResInfo& file : builtIn.Files()) {
    if (packageIsNewer || !cached.Find(file.name)) cached.Add(file);
  }
  cached.listverid = std::max(cached.listverid, builtIn.listverid);
}

// Whether a kept list of the server is the one that the index announces for a list of this version.
bool IsAnnounced(const std::optional<std::string>& served, const GroupIndex::Line& line, int ver) {
  // The hash covers the whole text as it came, so a list with even one byte cut off fails here.
  if (!served || FileHash(*served) != line.hash) return false;
  const auto list = FileList::Parse(*served, FileList::Format::Published);
  return list && list->ver == ver && list->fileCount == std::ssize(list->lines);
}

struct Changes {
  int added = 0;
  int updated = 0;
};

// A changed file takes the server's hash and size at once, so that its download is checked against them; its
// mark says that the copy on the device is another.
void MergeServerList(const std::vector<RemoteVersion::FileInfo>& files, VerInfo& record, Changes& changes) {
  for (const RemoteVersion::FileInfo& served : files) {
    ResInfo* known = record.Find(served.name);
    if (!known) {
      GameLog::Debug("(ver)add:{}", served.name);
      ++changes.added;
      record.Add({served.name, served.hash, served.length, ResState_UseRemote, true});
    } else if (known->hash != served.hash || known->size != served.length) {
      GameLog::Debug("(ver)update:{}", served.name);
      ++changes.updated;
      // The copy on the device is still told by its own hash while it stands in for the new one.
      if (known->state == ResState_UseDownloaded && !known->needupdate) {
        known->heldHash = known->hash;
        known->heldSize = known->size;
      }
      known->hash = served.hash;
      known->size = served.length;
      known->needupdate = true;
    }
  }
}

}  // namespace

std::vector<std::string> LocalVersion::FileNames(const std::vector<std::string>& groups) {
  // Must name the same files that `SaveLocalVer` writes: the index, and two for each group, so two
  // groups give five names.
  std::vector<std::string> names = {kCacheIndex};
  for (const std::string& group : groups) {
    names.push_back(GroupFileName(group));
    names.push_back(ServedListName(group));
  }
  return names;
}

void LocalVersion::BeginInit(const fs::path& package, fs::path cache, std::vector<std::string> groups) {
  *this = LocalVersion();
  cache_ = std::move(cache);
  mGroups_ = std::move(groups);
  InitEmbedVer(package);
  // Groups that the cache lacks or cannot read fall back on this copy, so it has to come after the
  // package is read and before the cache is merged.
  groups_ = builtIn_;
  MergeLocalVer(cache_, kCacheIndex);
}

void LocalVersion::InitEmbedVer(const fs::path& package) {
  const fs::path indexFile = package / Const::FILE_VERSION;
  const auto index = ReadFile(indexFile);
  if (!index || !InitGroups(*index)) return LogError("(ver) cannot read {}", indexFile.string());
  // Walks a copy of the map, because a group with an unreadable list is erased from the real one
  // inside the loop.
  for (const auto& [name, record] : std::map(builtIn_)) {
    const auto text = ReadFile(package / GroupFileName(name));
    // A differing hash is logged and no more; the list is still used if it parses.
    if (text && FileHash(*text) != record.grouphash) GameLog::Debug("(Ver)hash 不匹配:{}", name);
    if (!text || !InitGroupOne(*text, name)) {
      LogError("(ver) cannot read the built-in list of {}", name);
      builtIn_.erase(name);
    }
  }
  GameLog::Debug("(ver)InitEmbedVer LoadFinish.");
}

bool LocalVersion::InitGroups(std::string_view txt) {
  const auto index = GroupIndex::Parse(txt);
  if (!index) return false;
  ver = index->ver;
  for (const GroupIndex::Line& line : index->lines) {
    // Groups that were not asked for in `BeginInit` get no record, here or later.
    if (std::ranges::count(mGroups_, line.group) == 0) continue;
    VerInfo& record = builtIn_[line.group] = VerInfo();
    record.grouphash = line.hash;
    record.groupfilecount = line.fileCount;
  }
  return true;
}

bool LocalVersion::InitGroupOne(std::string_view txt, const std::string& group) {
  const auto list = FileList::Parse(txt, FileList::Format::Published);
  if (!list) return false;
  // `InitGroups` must have made the record before, as `at` throws for a group it does not know.
  VerInfo& record = builtIn_.at(group);
  if (list->ver != ver) GameLog::Debug("版本不匹配:{}", group);
  if (list->fileCount != record.groupfilecount) GameLog::Debug("文件数量不匹配:{}", group);
  record.Read(*list, FileList::Format::Published);
  return true;
}

void LocalVersion::MergeLocalVer(const fs::path& path, std::string_view filename) {
  const bool exists = fs::exists(path / filename);
  GameLog::Debug("(ver) {} {}", filename, exists ? "exists" : "does not exist");
  if (!exists || !ReadLocalVer(path, filename)) SaveLocalVer(path, filename, mGroups_);
}

bool LocalVersion::ReadLocalVer(const fs::path& path, std::string_view filename) {
  const auto index = ReadIndex(path / filename);
  if (!index) {
    LogError("ReadLocalVer---------------------Error {}", (path / filename).string());
    return false;
  }
  // Merely logged. Which side wins is settled group by group, in `MergeBuiltIn`, and `ver` stays
  // the package's until `MergeRemote`.
  if (index->ver != ver)
    GameLog::Debug(index->ver < ver ? "(ver)储存版本旧了,使用嵌入" : "(ver)储存版本新，覆盖嵌入");
  for (const GroupIndex::Line& line : index->lines) {
    const auto builtIn = builtIn_.find(line.group);
    VerInfo cached;
    cached.grouphash = line.hash;
    if (builtIn == builtIn_.end() || !cached.ReadLocal(path / GroupFileName(line.group))) {
      GameLog::Debug("Group读取失败:{}", line.group);
      continue;
    }
    // A list that came from the server, and that may have been taken whole from a list of groups that
    // announced another (cut short in its last line, say), stands only with the list it was read from.
    if (cached.listverid > builtIn->second.listverid) {
      if (IsAnnounced(ReadOwnFile(path / ServedListName(line.group)), line, cached.listverid)) {
        takenHashes_[line.group] = line.hash;
      } else {
        GameLog::Debug("(ver) the cached list of {} is not the one announced, and is asked for again",
                       line.group);
        // With the package at 7 and the cache at 9, the version drops to 7, so a server at 9 finds
        // the group behind and its list is fetched again. The cached entries survive, because
        // `MergeBuiltIn` then sees equal versions.
        cached.listverid = builtIn->second.listverid;
      }
    }
    MergeBuiltIn(builtIn->second, cached);
    groups_[line.group] = std::move(cached);
  }
  return true;
}

// The pointer leads into `groups_`, whose nodes stay put as groups are added; it holds until the
// next `BeginInit`.
VerInfo* LocalVersion::FindGroup(std::string_view group) {
  const auto found = groups_.find(group);
  return found == groups_.end() ? nullptr : &found->second;
}

ResInfo* LocalVersion::FindFile(std::string_view group, std::string_view name) {
  VerInfo* record = FindGroup(group);
  return record ? record->Find(name) : nullptr;
}

std::vector<ResInfo> LocalVersion::GetResInfoList(const std::string& path) {
  std::vector<std::string> folders = ResInfo::GetPathList(path);
  std::erase(folders, "");
  const VerInfo* record = folders.empty() ? nullptr : FindGroup(folders.front());
  if (!record) {
    GameLog::Debug("path err{}", path);
    return {};
  }
  std::vector<ResInfo> files;
  for (const ResInfo& file : record->Files()) {
    const std::vector<std::string> parts = file.PathList();
    // Compares whole parts after the group's name, so "resources/Songs" takes files whose path
    // starts with the part "Songs" but not with "SongsOld". A path that is just the group's name
    // takes all its files.
    const auto differing = std::mismatch(folders.begin() + 1, folders.end(), parts.begin(), parts.end());
    if (differing.first == folders.end()) files.push_back(file);
  }
  return files;
}

const ResInfo* LocalVersion::FindShipped(std::string_view group, std::string_view name) const {
  const auto found = builtIn_.find(group);
  return found == builtIn_.end() ? nullptr : found->second.Find(name);
}

bool LocalVersion::IsBehind(std::string_view group, int serverVer) {
  const VerInfo* record = FindGroup(group);
  return !record || record->listverid < serverVer;
}

bool LocalVersion::NeedsList(std::string_view group, int serverVer, std::string_view hash) {
  if (IsBehind(group, serverVer)) return true;
  const auto taken = takenHashes_.find(group);
  // The group exists here, since `IsBehind` is true for a missing one. A version that came from
  // the package has no taken hash, and so is not asked for again at the same version.
  return FindGroup(group)->listverid == serverVer && taken != takenHashes_.end() && taken->second != hash;
}

void LocalVersion::MergeRemote(const RemoteVersion& remote, bool anyVersion) {
  ver = remote.ver;
  Changes changes;
  for (const std::string& name : mGroups_) {
    const RemoteVersion::Group* served = remote.FindGroup(name);
    if (!served) {
      if (!FindGroup(name)) LogWarning("group:{} 在服务器和本地均不存在", name);
      continue;
    }
    // Raising the version without the list would make the group look up to date and hide the new
    // files.
    if (IsBehind(name, remote.ver) && !served->listed) continue;
    // A new name may not take the place of a folder of the device's files, or lie below one of them.
    const VerInfo* known = FindGroup(name);
    const auto fits = [known](const RemoteVersion::FileInfo& file) {
      return !known || known->Find(file.name) || known->Fits(file.name);
    };
    // The list is taken whole or not at all, and this is checked before `groups_[name]` can create
    // a record.
    if (served->listed && !std::ranges::all_of(served->files, fits)) {
      LogWarning("(ver) the server's list of {} names a file where the device keeps a folder", name);
      continue;
    }
    VerInfo& record = groups_[name];
    // With the device at 9 and the server at 8, the group is left alone unless `anyVersion` is set
    // and the list came.
    if (remote.ver < record.listverid && !(anyVersion && served->listed)) {
      GameLog::Debug("(ResmgrNative) Local version > Remote version {}", name);
      continue;
    }
    record.grouphash = served->hash;
    record.listverid = remote.ver;
    if (served->listed) {
      MergeServerList(served->files, record, changes);
      servedLists_[name] = served->text;
      // Changes only with a list that came. If the server replaces a list under the same version
      // and the download fails, the old hash stays here and `NeedsList` still asks.
      takenHashes_[name] = served->hash;
    }
  }
  GameLog::Debug("(ver)Addcount:{},Updatecount:{}", changes.added, changes.updated);
}

void LocalVersion::Save() { SaveLocalVer(cache_, kCacheIndex, mGroups_); }

void LocalVersion::SaveLocalVer(const fs::path& path, std::string_view filename,
                                const std::vector<std::string>& groups) {
  GroupIndex index{.ver = ver};
  bool saved = true;
  for (const std::string& name : groups) {
    const VerInfo* record = FindGroup(name);
    if (!record) {
      LogWarning("指定的Group:{} 不存在于版本库中，无法保存", name);
      continue;
    }
    // `&=` does not short-circuit, so the remaining groups are still written after one fails.
    saved &= WriteGroup(path / GroupFileName(name), *record);
    // Without it the next start asks for the list again, which costs no more than that.
    const auto served = servedLists_.find(name);
    const fs::path servedFile = path / ServedListName(name);
    std::string& servedWritten = written_[servedFile.string()];
    if (served != servedLists_.end() && servedWritten != served->second &&
        ReplaceFile(servedFile, served->second)) {
      servedWritten = served->second;
    }
    index.lines.push_back({name, record->grouphash, record->groupfilecount});
  }
  // After a failure the old index stays, with the old lists that it names.
  std::string text = index.ToText();
  // The index goes last. If the run ends before this, the old index names the old hash, the newly
  // kept server list does not match it, and `ReadLocalVer` has the list asked for again.
  const fs::path indexFile = path / filename;
  std::string& written = written_[indexFile.string()];
  if (saved && (written == text || ReplaceFile(indexFile, text))) {
    written = std::move(text);
    return GameLog::Debug("(ver)SaveLocalVer 生成全部信息");
  }
  Shared<ResourceEvents>().onToast.Raise("The phone is full of storage space", kStorageToastSeconds);
}

bool LocalVersion::SaveGroup(const std::string& group) {
  const VerInfo* record = FindGroup(group);
  return record && WriteGroup(cache_ / GroupFileName(group), *record);
}

bool LocalVersion::WriteGroup(const fs::path& file, const VerInfo& record) {
  std::string text = record.CacheText();
  // `written_` holds the text last written to each path in this run. It is empty after
  // `BeginInit`, so the first save writes the file even if the disk already has the same text.
  std::string& written = written_[file.string()];
  if (written == text) return true;
  if (!record.SaveLocal(file)) return false;
  written = std::move(text);
  return true;
}

}  // namespace lanefall::inline resources
