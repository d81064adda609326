#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "bake/files.h"

namespace lanefall::bake {

// The groups that the resource server keeps up to date.
enum class Group { kConfig, kResources };

// The server holds every file of a group; the package holds those that must work before any download.
enum class Shipping { kInPackage, kServerOnly };

// The files of the two output folders, by their paths below them.
struct Trees {
  Files package;
  Files server;
};

// What the steps have made, and where each thing goes. Jobs may add from any thread. A name given twice
// throws.
class Products {
 public:
  // An entry of package/AssetBundle/<archive>: "gamebg", "songs", "fx", or an atlas's name (lower-cased
  // here).
  void AddToArchive(std::string_view archive, const std::string& name, std::string bytes);
  // package/<path>
  void AddToPackage(const std::string& path, std::string bytes);
  // server/<path>
  void AddToServer(const std::string& path, std::string bytes);
  // A file that the group's version file lists, as "Songs/1001.mp3" or "Tables/SongData.txt".
  void AddToGroup(Group group, const std::string& name, std::string bytes, Shipping shipping);

  // Packs the archives and writes the version files, using the products up. Devices take a server's lists
  // only when `release` is higher than the one they know.
  Trees Assemble(int release);

 private:
  struct GroupFiles {
    Files shipped;
    Files served;
  };

  std::mutex mutex_;
  Trees trees_;
  std::map<std::string, Files> archives_;
  GroupFiles config_;
  GroupFiles resources_;
};

}  // namespace lanefall::bake
