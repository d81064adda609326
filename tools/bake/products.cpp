/*
 * Gathers the baked files under a mutex and finally arranges them into the package and server
 * trees. The adding methods file each product by destination, and Assemble then packs the archives
 * and writes a list for each group plus an index of the lists. Assemble moves the contents out
 * without taking the lock, so it runs once, after the last job has added its files.
 */
#include "bake/products.h"

#include "bake/bake_error.h"
#include "bake/packing.h"
#include "core/const.h"
#include "core/util/strings.h"
#include "resources/version/version_text.h"

namespace lanefall::bake {
namespace {

// emplace leaves an existing entry alone, so a second product of the same name throws instead of
// replacing the first.
void Put(Files& files, const std::string& name, std::string bytes) {
  if (!files.emplace(name, std::move(bytes)).second) throw BakeError(name, "is made twice");
}

// Puts the groups, their version files and the list of groups under `root`.
void PutGroups(Files& tree, const std::string& root, int version, std::map<std::string, Files> groups) {
  GroupIndex index{.ver = version};
  for (auto& [group, files] : groups) {
    FileList list{.ver = version, .fileCount = static_cast<int>(files.size())};
    for (auto& [name, bytes] : files) {
      // Hash and size must be taken before the next statement moves the bytes away.
      list.lines.push_back({name, FileHash(bytes), static_cast<int>(bytes.size())});
      Put(tree, root + group + "/" + name, std::move(bytes));
    }
    const std::string text = list.ToText(FileList::Format::Published);
    // The index holds the hash of the list's text, so a change in one file changes its list and,
    // through that, the index.
    index.lines.push_back({group, FileHash(text), list.fileCount});
    Put(tree, root + GroupFileName(group), text);
  }
  Put(tree, root + Const::FILE_VERSION, index.ToText());
}

std::map<std::string, Files> Named(Files& config, Files& resources) {
  std::map<std::string, Files> groups;
  groups[Const::RES_GROUP_CONFIG] = std::move(config);
  groups[Const::RES_GROUP_RES] = std::move(resources);
  return groups;
}

}  // namespace

void Products::AddToArchive(std::string_view archive, const std::string& name, std::string bytes) {
  const std::scoped_lock lock(mutex_);
  Put(archives_[Strings::Lower(archive)], name, std::move(bytes));
}

void Products::AddToPackage(const std::string& path, std::string bytes) {
  const std::scoped_lock lock(mutex_);
  Put(trees_.package, path, std::move(bytes));
}

void Products::AddToServer(const std::string& path, std::string bytes) {
  const std::scoped_lock lock(mutex_);
  Put(trees_.server, path, std::move(bytes));
}

void Products::AddToGroup(Group group, const std::string& name, std::string bytes, Shipping shipping) {
  if (name.find_first_of("|@\r\n") != std::string::npos)
    throw BakeError(name, "a version file cannot hold this name");
  const std::scoped_lock lock(mutex_);
  GroupFiles& files = group == Group::kConfig ? config_ : resources_;
  // Stores a copy, because the served set below takes the bytes themselves. What ships is thus
  // also served.
  if (shipping == Shipping::kInPackage) Put(files.shipped, name, bytes);
  Put(files.served, name, std::move(bytes));
}

Trees Products::Assemble(int release) {
  for (const auto& [name, files] : archives_) Put(trees_.package, "AssetBundle/" + name, PackArchive(files));
  // The server lists more than the package of the same release, so its lists must count as the newer ones.
  PutGroups(trees_.package, "", 2 * release - 1, Named(config_.shipped, resources_.shipped));
  // Release 3 gives the package 5 and the server 6; release 4 gives 7 and 8, so a newer package
  // still outranks an older server.
  PutGroups(trees_.server, "android/", 2 * release, Named(config_.served, resources_.served));
  return std::move(trees_);
}

}  // namespace lanefall::bake
