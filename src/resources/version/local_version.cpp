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

std::optional<VerInfo> ReadGroup(const fs::path& folder, const GroupIndex::Line& line, FileList::Format format) {
  const auto text = ReadFile(folder / GroupFileName(line.group));
  const auto list = text ? FileList::Parse(*text, format) : std::nullopt;
  if (!list) return std::nullopt;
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

void MergeServerList(const FileList& list, VerInfo& record) {
  for (const FileList::Line& line : list.lines) {
    ResInfo* known = record.Find(line.name);
    if (!known) {
      GameLog::Debug("(ver)add:{}", line.name);
      record.Add({line.name, line.hash, line.size, ResState::UseRemote, true});
    } else if (known->hash != line.hash || known->size != line.size) {
      GameLog::Debug("(ver)update:{}", line.name);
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
  for (const auto& [name, served] : remote.groups) {
    if (IsBehind(name, remote.ver) && !served.list) continue;
    VerInfo& record = groups_[name];
    if (remote.ver < record.listverid) {
      GameLog::Debug("(ResmgrNative) Local version > Remote version {}", name);
      continue;
    }
    record.grouphash = served.hash;
    record.listverid = remote.ver;
    if (served.list) MergeServerList(*served.list, record);
  }
}

void LocalVersion::Save() {
  GroupIndex index{.ver = ver};
  bool saved = true;
  for (const std::string& name : groupNames_) {
    const VerInfo* record = FindGroup(name);
    if (!record) continue;
    saved &= Write(GroupFileName(name), record->CacheText());
    index.lines.push_back({name, record->grouphash, record->groupfilecount});
  }
  // After a failure the old index stays, with the old lists that it names.
  if (saved && Write(kCacheIndex, index.ToText())) return;
  Shared<ResourceEvents>().onToast.Raise("The phone is full of storage space", kStorageToastSeconds);
}

bool LocalVersion::Write(const std::string& name, std::string text) {
  if (written_[name] == text) return true;
  if (!ReplaceFile(cache_ / name, text)) return false;
  written_[name] = std::move(text);
  return true;
}

}  // namespace lanefall::inline resources
