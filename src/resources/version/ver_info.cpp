/*
 * Keeps the record of one group: a vector of files in order of arrival, and a map from each name
 * to its index there. `ReadLocal` parses a cached list and merges it through `Read`, and
 * `SaveLocal` writes the record back in the same format. `Put` is the one place where either
 * container changes, which keeps them in step.
 */
#include "resources/version/ver_info.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/util/strings.h"
#include "engine/storage/files.h"

namespace lanefall::inline resources {
namespace {

// The remainder drops the update mark: 18 % 16 gives 2, a downloaded file. Anything but 1 or 2,
// such as 0 or a negative number, becomes `ResState_UseRemote`, so an odd flag never claims that
// the device holds a copy.
ResState StateOf(int flags) {
  const auto state = static_cast<ResState>(flags % ResState_NeedUpdate);
  return state == ResState_UseLocal || state == ResState_UseDownloaded ? state : ResState_UseRemote;
}

}  // namespace

std::vector<std::string> ResInfo::GetPathList(std::string pathname) {
  return Strings::Split(Strings::ReplaceAll(std::move(pathname), "\\", "/"), '/');
}

// Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole name is the answer.
std::string_view ResInfo::FileName() const { return std::string_view(name).substr(name.rfind('/') + 1); }

ResInfo* VerInfo::Find(std::string_view name) {
  return const_cast<ResInfo*>(std::as_const(*this).Find(name));
}

const ResInfo* VerInfo::Find(std::string_view name) const {
  // The map holds indexes because a growing vector moves its elements. For the same reason the
  // pointer returned here is good only until a new name is added.
  const auto place = places_.find(name);
  return place == places_.end() ? nullptr : &listfiles_[place->second];
}

bool VerInfo::Fits(std::string_view name) const {
  if (!IsFileName(name)) return false;
  return std::ranges::none_of(listfiles_, [name](const ResInfo& file) {
    return IsFolderOf(file.name, name) || IsFolderOf(name, file.name);
  });
}

ResInfo& VerInfo::Add(ResInfo file) {
  // A list may claim any count.
  if (!Find(file.name) && groupfilecount < std::numeric_limits<int>::max()) ++groupfilecount;
  return Put(std::move(file));
}

ResInfo& VerInfo::Put(ResInfo file) {
  if (ResInfo* known = Find(file.name)) return *known = std::move(file);
  // The size before the append is the new file's index, and the name must be copied before `file`
  // is moved from.
  places_.emplace(file.name, listfiles_.size());
  return listfiles_.emplace_back(std::move(file));
}

void VerInfo::Read(const FileList& list, FileList::Format format) {
  const bool cached = format == FileList::Format::Cached;
  listverid = list.ver;
  if (cached) groupfilecount = list.fileCount;
  for (const FileList::Line& line : list.lines) {
    // Files that the list does not name stay in the record. `Put` leaves the count alone, since a
    // cached list brings its own.
    ResInfo& file = Put({line.name, line.hash, line.size, cached ? StateOf(line.flags) : ResState_UseLocal,
                         line.flags >= ResState_NeedUpdate});
    if (file.state == ResState_UseDownloaded && file.needupdate) {
      file.heldHash = line.heldHash;
      file.heldSize = line.heldSize;
    }
  }
}

std::string VerInfo::CacheText() const {
  FileList list{.ver = listverid, .fileCount = groupfilecount};
  for (const ResInfo& file : listfiles_) {
    const int flags = file.state + (file.needupdate ? ResState_NeedUpdate : 0);
    const bool held = file.state == ResState_UseDownloaded && file.needupdate;
    list.lines.push_back(
        {file.name, file.hash, file.size, flags, held ? file.heldHash : "", held ? file.heldSize : 0});
  }
  return list.ToText(FileList::Format::Cached);
}

bool VerInfo::ReadLocal(const std::filesystem::path& filename) {
  const auto text = ReadOwnFile(filename);
  const auto list = text ? FileList::Parse(*text, FileList::Format::Cached) : std::nullopt;
  if (!list) return false;
  Read(*list, FileList::Format::Cached);
  return !listfiles_.empty();
}

bool VerInfo::SaveLocal(const std::filesystem::path& filename) const {
  return ReplaceFile(filename, CacheText());
}

}  // namespace lanefall::inline resources
