#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "resources/version/version_text.h"

namespace lanefall::inline resources {

// Where a listed file is read from. The version cache stores these numbers.
enum ResState : int {
  ResState_Error = 0,
  ResState_UseLocal = 1,       // the package
  ResState_UseDownloaded = 2,  // the version cache
  ResState_UseRemote = 3,      // nowhere until it is downloaded
  // Added to the state in the version cache's column of flags.
  ResState_NeedUpdate = 16,
};

// One file of a group.
struct ResInfo {
  // The parts of a path, between either kind of slash.
  static std::vector<std::string> GetPathList(std::string pathname);
  std::vector<std::string> PathList() const { return GetPathList(name); }
  // The last part of `name`.
  std::string_view FileName() const;

  // The path inside the group.
  std::string name;
  // Empty until a list or a download gives it.
  std::string hash;
  int size = 0;
  ResState state = ResState_UseLocal;
  // The server holds another copy, or the file has yet to be downloaded.
  bool needupdate = false;
  // While another copy is due: the hash and size of the downloaded one that the device holds, if any.
  std::string heldHash;
  int heldSize = 0;
};

// What the device knows of one group.
class VerInfo {
 public:
  // In the order they were added.
  const std::vector<ResInfo>& Files() const { return listfiles_; }
  ResInfo* Find(std::string_view name);
  const ResInfo* Find(std::string_view name) const;
  // Whether a file of this name may join the list: one that leads to a file of its own, and is neither on
  // the way to a listed file nor below one.
  bool Fits(std::string_view name) const;
  // Counts a file that the record's list did not name, as far as the count goes. One of the same name is
  // replaced.
  ResInfo& Add(ResInfo file);

  // Takes the list's version and its files.
  void Read(const FileList& list, FileList::Format format);
  std::string CacheText() const;

  // Reads a list of the version cache. True when it names a file.
  bool ReadLocal(const std::filesystem::path& filename);
  // Writes the record as a list of the version cache. False when it cannot.
  bool SaveLocal(const std::filesystem::path& filename) const;

  std::string grouphash;
  int groupfilecount = 0;
  int listverid = 0;

 private:
  ResInfo& Put(ResInfo file);

  std::vector<ResInfo> listfiles_;
  std::map<std::string, size_t, std::less<>> places_;
};

}  // namespace lanefall::inline resources
