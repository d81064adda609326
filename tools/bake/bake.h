#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/bake_error.h"
#include "bake/cache.h"
#include "bake/files.h"
#include "bake/products.h"

namespace lanefall::bake {

struct BakeFolders {
  std::filesystem::path content = "content";
  std::filesystem::path out = "build";
  std::filesystem::path cache = "build/bake-cache";
};

class Bake;
using Step = void (*)(Bake&);

// One run of the bake, as its steps see it. A step reads sources and hands over what it makes:
//
//   void BakeCovers(Bake& bake) {
//     bake.ForEach(bake.Sources("covers", ".svg"), [&](const std::filesystem::path& svg) {
//       Files made = bake.Cached(svg.string(), Recipe("cover", 1).AddFile(svg),
//                                [&] { return Files{{"jpg", RenderCover(svg)}}; });
//       bake.Out().AddToGroup(Group::kResources, "Images/" + svg.stem().string() + ".jpg", made["jpg"],
//                             Shipping::kServerOnly);
//     });
//   }
//
// A step or job that throws fails the bake, but the others still run, so that one run shows every fault.
// Jobs may call everything here.
class Bake {
 public:
  // Progress and faults are written to `report`.
  Bake(BakeFolders folders, std::ostream& report);

  const std::filesystem::path& Content() const { return folders_.content; }
  std::filesystem::path PackageFolder() const { return folders_.out / "package"; }
  std::filesystem::path ServerFolder() const { return folders_.out / "server"; }
  Products& Out() { return products_; }

  // The files at any depth under a folder of the content, sorted; all of them when `extension` is empty.
  std::vector<std::filesystem::path> Sources(std::string_view folder, std::string_view extension = "") const;

  // Runs a job for each item, on every core, and returns when all have ended.
  template <typename Items, typename Job>
  void ForEach(const Items& items, const Job& job) {
    RunJobs(std::size(items), [&](size_t index) { job(items[index]); });
  }
  void RunJobs(size_t count, const std::function<void(size_t index)>& job);

  // What `make` answers, from the cache when this recipe was made before. `label` is the job's progress line.
  Files Cached(std::string_view label, const Recipe& recipe, const std::function<Files()>& make);

  // Fails the bake and goes on.
  void Fail(const std::exception& fault);
  bool Failed() const;

  // Runs the steps in order, writes the two folders unless one failed, then runs the checks, which read the
  // written folders. Answers whether all went well.
  bool Run(std::span<const Step> steps, std::span<const Step> checks = {});

 private:
  void Guarded(const std::function<void()>& work);
  void WriteFolders();
  void Say(std::string_view line);

  BakeFolders folders_;
  Cache cache_;
  Products products_;
  mutable std::mutex mutex_;
  std::ostream& report_;
  int faults_ = 0;
};

}  // namespace lanefall::bake
