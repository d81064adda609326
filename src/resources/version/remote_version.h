#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanefall::inline resources {

class ResmgrNative;

// What the resource server has told one version check.
struct RemoteVersion {
  // A file as the server lists it.
  struct FileInfo {
    std::string name;
    std::string hash;
    int length = 0;
  };

  struct Group {
    // Takes the server's list of the group's files, as far as it agrees with the list of groups. False when
    // the list is malformed, or is that of another version; the group then has no list.
    bool Read(std::string_view txt, int serverVer);

    std::string group;
    std::string hash;
    int filecount = 0;
    // Of its own list, 0 until that is read.
    int ver = 0;
    // In the order the list gives them.
    std::vector<FileInfo> files;
    // Whether the list was asked for and could be had, and its text as it came.
    bool listed = false;
    std::string text;
    // The list was refused for its length.
    bool tooLong = false;
  };

  // Asks the resource server, through the download queue, for its list of groups and then for the file list
  // of each of `groups` in which the device is behind; with `anyVersion`, of each whose list the device has
  // not taken, older ones too. A list that this run refused for its length is not asked for again. Answers
  // nothing when the list of groups cannot be had.
  static void BeginInit(ResmgrNative& resmgr, std::vector<std::string> groups,
                        std::function<void(std::optional<RemoteVersion>)> onload, bool anyVersion = false);

  // Takes the server's list of groups. False when it is malformed.
  bool ReadVerAll(std::string_view txt);
  const Group* FindGroup(std::string_view name) const;

  int ver = 0;
  std::map<std::string, Group, std::less<>> groups;
};

}  // namespace lanefall::inline resources
