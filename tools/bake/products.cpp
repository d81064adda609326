#include "bake/products.h"

#include <algorithm>
#include <cctype>

#include "bake/bake_error.h"
#include "bake/packing.h"

namespace lanefall::bake {
namespace {

void Put(Files& files, const std::string& name, std::string bytes) {
  if (!files.emplace(name, std::move(bytes)).second) throw BakeError(name, "is made twice");
}

// Puts the groups, their version files and the list of groups under `root`.
void PutGroups(Files& tree, const std::string& root, int version, std::map<std::string, Files> groups) {
  std::string index = fmt::format("Ver:{}\n", version);
  for (auto& [group, files] : groups) {
    std::string list = fmt::format("Ver:{}|FileCount:{}\n", version, files.size());
    for (auto& [name, bytes] : files) {
      list += fmt::format("{}|{}|{}\n", name, HashOf(bytes), bytes.size());
      Put(tree, root + group + "/" + name, std::move(bytes));
    }
    index += fmt::format("{}|{}|{}\n", group, HashOf(list), files.size());
    Put(tree, root + group + ".ver.txt", std::move(list));
  }
  Put(tree, root + "allver-182.ver.txt", std::move(index));
}

std::map<std::string, Files> Named(Files& config, Files& resources) {
  std::map<std::string, Files> groups;
  groups["config-182"] = std::move(config);
  groups["resources"] = std::move(resources);
  return groups;
}

}  // namespace

void Products::AddToArchive(std::string archive, const std::string& name, std::string bytes) {
  std::ranges::transform(archive, archive.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const std::scoped_lock lock(mutex_);
  Put(archives_[archive], name, std::move(bytes));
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
  if (shipping == Shipping::kInPackage) Put(files.shipped, name, bytes);
  Put(files.served, name, std::move(bytes));
}

Trees Products::Assemble(int release) {
  for (const auto& [name, files] : archives_) Put(trees_.package, "AssetBundle/" + name, PackArchive(files));
  // The server lists more than the package of the same release, so its lists must count as the newer ones.
  PutGroups(trees_.package, "", 2 * release - 1, Named(config_.shipped, resources_.shipped));
  PutGroups(trees_.server, "android/", 2 * release, Named(config_.served, resources_.served));
  return std::move(trees_);
}

}  // namespace lanefall::bake
