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

std::optional<GroupIndex> ReadIndex(const fs::path& file) {
  const auto text = ReadFile(file);
  return text && !text->empty() ? GroupIndex::Parse(*text) : std::nullopt;
}

std::optional<VerInfo> ReadGroup(const fs::path& folder, const GroupIndex::Line& line,
                                 FileList::Format format) {
  const auto text = ReadFile(folder / GroupFileName(line.group));
  const auto list = text ? FileList::Parse(*text, format) : std::nullopt;
  if (!list) return std::nullopt;
  if (format == FileList::Format::Published) {
    if (FileHash(*text) != line.hash) GameLog::Debug("(Ver)hash 不匹配:{}", line.group);
    if (list->fileCount != line.fileCount) GameLog::Debug("文件数量不匹配:{}", line.group);
  }
  VerInfo record;
  record.grouphash = line.hash;
  record.groupfilecount = line.fileCount;
  record.Read(*list, format);
  return record;
}

// After an update of the application its files win; otherwise the cache knows better.
void MergeBuiltIn(const VerInfo& builtIn, VerInfo& cached) {
  const bool packageIsNewer = cached.listverid < builtIn.listverid;
  for (const ResInfo& file : builtIn.Files()) {
    if (packageIsNewer || !cached.Find(file.name)) cached.Add(file);
  }
  cached.listverid = std::max(cached.listverid, builtIn.listverid);
}

struct Changes {
  int added = 0;
  int updated = 0;
};

void MergeServerList(const FileList& list, VerInfo& record, Changes& changes) {
  for (const FileList::Line& line : list.lines) {
    ResInfo* known = record.Find(line.name);
    if (!known) {
      GameLog::Debug("(ver)add:{}", line.name);
      ++changes.added;
      record.Add({line.name, line.hash, line.size, ResState_UseRemote, true});
    } else if (known->hash != line.hash || known->size != line.size) {
      GameLog::Debug("(ver)update:{}", line.name);
      ++changes.updated;
      known->needupdate = true;
    }
  }
}

}  // namespace

LocalVersion::LocalVersion(const fs::path& package, fs::path cache, std::vector<std::string> groups)
    : cache_(std::move(cache)), groupNames_(std::move(groups)) {
  ReadBuiltIn(package);
  groups_ = builtIn_;
  if (!MergeCache()) Save();
}

void LocalVersion::ReadBuiltIn(const fs::path& package) {
  const auto index = ReadIndex(package / Const::FILE_VERSION);
  if (!index) return LogError("(ver) cannot read {}", (package / Const::FILE_VERSION).string());
  ver = index->ver;
  for (const GroupIndex::Line& line : index->lines) {
    if (std::ranges::count(groupNames_, line.group) == 0) continue;
    if (auto record = ReadGroup(package, line, FileList::Format::Published)) {
      if (record->listverid != ver) GameLog::Debug("版本不匹配:{}", line.group);
      builtIn_[line.group] = std::move(*record);
    } else {
      LogError("(ver) cannot read the built-in list of {}", line.group);
    }
  }
  GameLog::Debug("(ver)InitEmbedVer LoadFinish.");
}

bool LocalVersion::MergeCache() {
  const auto index = ReadIndex(cache_ / kCacheIndex);
  if (!index) return false;
  if (index->ver != ver)
    GameLog::Debug(index->ver < ver ? "(ver)储存版本旧了,使用嵌入" : "(ver)储存版本新，覆盖嵌入");
  for (const GroupIndex::Line& line : index->lines) {
    const auto builtIn = builtIn_.find(line.group);
    auto cached = ReadGroup(cache_, line, FileList::Format::Cached);
    if (builtIn == builtIn_.end() || !cached || cached->Files().empty()) {
      GameLog::Debug("Group读取失败:{}", line.group);
      continue;
    }
    MergeBuiltIn(builtIn->second, *cached);
    groups_[line.group] = std::move(*cached);
  }
  return true;
}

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
    const auto differing = std::mismatch(folders.begin() + 1, folders.end(), parts.begin(), parts.end());
    if (differing.first == folders.end()) files.push_back(file);
  }
  return files;
}

bool LocalVersion::Ships(std::string_view group, std::string_view name) {
  const auto found = builtIn_.find(group);
  return found != builtIn_.end() && found->second.Find(name);
}

bool LocalVersion::IsBehind(std::string_view group, int serverVer) {
  const VerInfo* record = FindGroup(group);
  return !record || record->listverid < serverVer;
}

void LocalVersion::MergeRemote(const RemoteVersion& remote) {
  ver = remote.ver;
  for (const std::string& name : groupNames_) {
    if (!FindGroup(name) && !remote.groups.contains(name))
      LogWarning("group:{} 在服务器和本地均不存在", name);
  }
  Changes changes;
  for (const auto& [name, served] : remote.groups) {
    if (IsBehind(name, remote.ver) && !served.list) continue;
    VerInfo& record = groups_[name];
    if (remote.ver < record.listverid) {
      GameLog::Debug("(ResmgrNative) Local version > Remote version {}", name);
      continue;
    }
    record.grouphash = served.hash;
    record.listverid = remote.ver;
    if (served.list) MergeServerList(*served.list, record, changes);
  }
  GameLog::Debug("(ver)Addcount:{},Updatecount:{}", changes.added, changes.updated);
}

void LocalVersion::Save() {
  GroupIndex index{.ver = ver};
  bool saved = true;
  for (const std::string& name : groupNames_) {
    const VerInfo* record = FindGroup(name);
    if (!record) {
      LogWarning("指定的Group:{} 不存在于版本库中，无法保存", name);
      continue;
    }
    saved &= Write(GroupFileName(name), record->CacheText());
    index.lines.push_back({name, record->grouphash, record->groupfilecount});
  }
  // After a failure the old index stays, with the old lists that it names.
  if (saved && Write(kCacheIndex, index.ToText())) return GameLog::Debug("(ver)SaveLocalVer 生成全部信息");
  Shared<ResourceEvents>().onToast.Raise("The phone is full of storage space", kStorageToastSeconds);
}

bool LocalVersion::Write(const std::string& name, std::string text) {
  if (written_[name] == text) return true;
  if (!ReplaceFile(cache_ / name, text)) return false;
  written_[name] = std::move(text);
  return true;
}

}  // namespace lanefall::inline resources
