#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "resources/version/remote_version.h"
#include "resources/version/ver_info.h"

namespace lanefall::inline resources {

// The device's version set: the package's lists, overlaid by the version cache, which remembers what the
// server has announced and what has been downloaded.
class LocalVersion {
 public:
  // The folder of the version cache in the data folder.
  static constexpr std::string_view kFolder = "vercache";
  // The files that the cache keeps in its folder for these groups.
  static std::vector<std::string> FileNames(const std::vector<std::string>& groups);

  // Forgets what the set held and reads these groups anew from both folders, writing the cache if there is no
  // readable one. A group whose built-in list is missing or malformed is left out.
  void BeginInit(const std::filesystem::path& package, std::filesystem::path cache,
                 std::vector<std::string> groups);

  VerInfo* FindGroup(std::string_view group);
  ResInfo* FindFile(std::string_view group, std::string_view name);
  // The files under a folder, as "resources/Songs", whose first part names the group.
  std::vector<ResInfo> GetResInfoList(const std::string& path);
  // Whether the package's own list names the file, and the entry it gives it.
  bool Ships(std::string_view group, std::string_view name) { return FindShipped(group, name); }
  const ResInfo* FindShipped(std::string_view group, std::string_view name) const;
  // Whether the server, at this version, has a list of the group that the device has not seen.
  bool IsBehind(std::string_view group, int serverVer);
  // Whether the device is to ask for the server's list of the group, whose list of groups gives this version
  // and hash: it is behind, or took another list of that version.
  bool NeedsList(std::string_view group, int serverVer, std::string_view hash);

  // Adds the server's new files and marks its changed ones, taking the hash and size that the server lists
  // for them. A group whose newer list could not be had keeps its version, so that the next check asks again.
  // The server's list is kept as it came, so that later starts can tell it is the one that was announced.
  // With `anyVersion` a list that came is taken even when it is older than the device's, as after the
  // server has gone back to an earlier release.
  void MergeRemote(const RemoteVersion& remote, bool anyVersion = false);

  // Writes what has changed of the version cache, each file in one step. The player is told when that fails.
  void Save();
  // Writes the lists of these groups into `path`, and then the index `filename` that names them.
  void SaveLocalVer(const std::filesystem::path& path, std::string_view filename,
                    const std::vector<std::string>& groups);
  // Writes the cached list of one group, unless it is unchanged. False when it cannot.
  bool SaveGroup(const std::string& group);

  // Read the package's list of groups, which gives the version, and the list of one group's files. A group
  // whose list is malformed is left out. False for a malformed text.
  bool InitGroups(std::string_view txt);
  bool InitGroupOne(std::string_view txt, const std::string& group);
  // Merges the version cache in `path` over the package's lists, or writes it there when it has no readable
  // index `filename`. A cached list that came from the server counts only when the server's list is kept
  // beside it as the index announces it, whole and of its version; otherwise the device has not had it, and
  // the next check asks for it again.
  void MergeLocalVer(const std::filesystem::path& path, std::string_view filename);
  // False when there is no readable index.
  bool ReadLocalVer(const std::filesystem::path& path, std::string_view filename);

  int ver = 0;

 private:
  // Reads the package's list of groups and the list of each group, leaving out a group whose list is
  // missing or malformed.
  void InitEmbedVer(const std::filesystem::path& package);
  // Writes one group's list to `file`, unless it holds that already. False when it cannot.
  bool WriteGroup(const std::filesystem::path& file, const VerInfo& record);

  std::filesystem::path cache_;
  std::vector<std::string> mGroups_;
  std::map<std::string, VerInfo, std::less<>> builtIn_;
  std::map<std::string, VerInfo, std::less<>> groups_;
  std::map<std::string, std::string> written_;
  // The server's lists that the device has taken, as they came, and their hashes.
  std::map<std::string, std::string, std::less<>> servedLists_;
  std::map<std::string, std::string, std::less<>> takenHashes_;
};

}  // namespace lanefall::inline resources
