#include "resources/version/remote_version.h"

#include "core/game_log.h"
#include "engine/base/log.h"
#include "resources/version/version_text.h"

namespace lanefall::inline resources {

bool RemoteVersion::ReadVerAll(std::string_view txt) {
  const auto index = GroupIndex::Parse(txt);
  if (!index) return false;
  ver = index->ver;
  groups.clear();
  for (const GroupIndex::Line& line : index->lines) {
    groups[line.group] = {.group = line.group, .hash = line.hash, .filecount = line.fileCount};
  }
  return true;
}

const RemoteVersion::Group* RemoteVersion::FindGroup(std::string_view name) const {
  const auto found = groups.find(name);
  return found == groups.end() ? nullptr : &found->second;
}

bool RemoteVersion::Group::Read(std::string_view txt, int serverVer) {
  files.clear();
  listed = false;
  text.clear();
  const auto list = FileList::Parse(txt, FileList::Format::Published);
  if (!list) return false;
  ver = list->ver;
  // A list of another version, or other bytes than the list of groups announces, is half published or
  // damaged on its way; the group keeps the list it has, and the next check asks again.
  if (list->ver != serverVer) {
    GameLog::Debug("ver 不匹配:{}", group);
    return false;
  }
  if (FileHash(txt) != hash) {
    LogWarning("(Ver)hash 不匹配:{}", group);
    return false;
  }
  if (list->fileCount != filecount || list->fileCount != std::ssize(list->lines)) {
    LogWarning("FileCount 不匹配:{}", group);
    return false;
  }
  for (const FileList::Line& line : list->lines) files.push_back({line.name, line.hash, line.size});
  text = txt;
  return listed = true;
}

}  // namespace lanefall::inline resources
