/*
 * Runs the bake: finds the sources, spreads jobs over threads, counts faults and writes the
 * finished folders. Work goes through Guarded, which turns an exception into a reported fault, so
 * the rest carries on. Run then goes by the number of faults to decide whether the next stage may
 * start. The report and the count are shared between threads, and Fail and Say write under one
 * mutex.
 */
#include "bake/bake.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <ostream>
#include <thread>

namespace lanefall::bake {
namespace fs = std::filesystem;
namespace {

int ReadRelease(const fs::path& file) {
  if (!exists(file)) return 1;
  const std::string text = ReadSource(file);
  int release = 0;
  // Reading ends at the first character that is no digit, so a line break after the number does no
  // harm. Letters or a number too large for an int leave the 0, which is refused below.
  std::from_chars(text.data(), text.data() + text.size(), release);
  if (release < 1) throw BakeError(file, 1, "expected the number of the release, 1 or more");
  return release;
}

}  // namespace

// The cache takes its path from folders_, as the parameter has been moved from; folders_ must
// therefore be declared before cache_.
Bake::Bake(BakeFolders folders, std::ostream& report)
    : folders_(std::move(folders)), cache_(folders_.cache), report_(report) {}

std::vector<fs::path> Bake::Sources(std::string_view folder, std::string_view extension) const {
  std::vector<fs::path> files;
  if (!is_directory(Content() / folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(Content() / folder)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
    if (extension.empty() || file.extension() == extension) files.push_back(file);
  }
  // A directory is listed in no fixed order, but recipes and atlas pages depend on the order of
  // their sources.
  std::ranges::sort(files);
  return files;
}

void Bake::RunJobs(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next = 0;
  // hardware_concurrency may answer 0, hence the least of one. Leaving the function joins the
  // threads, so the references that they hold to `next` and `job` stay valid.
  std::vector<std::jthread> workers(
      std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // Each index is handed out once. A fault is caught per job, because an exception that left
      // the thread would end the program.
      for (size_t index = next++; index < count; index = next++) Guarded([&] { job(index); });
    });
  }
}

Files Bake::Cached(std::string_view label, const Recipe& recipe, const std::function<Files()>& make) {
  // The label goes only into the report; the cache is asked by the recipe alone.
  return cache_.Get(recipe, [&] {
    Say(fmt::format("  baking {}", label));
    return make();
  });
}

void Bake::Fail(const std::exception& fault) {
  const std::scoped_lock lock(mutex_);
  ++faults_;
  report_ << "error: " << fault.what() << std::endl;
}

bool Bake::Failed() const {
  const std::scoped_lock lock(mutex_);
  return faults_ > 0;
}

bool Bake::Run(std::span<const Step> steps, std::span<const Step> checks) {
  // All steps run even after a fault, so one bake reports as many errors as it can. The folders
  // are written only without any, and the checks run on what was written.
  for (const Step step : steps) Guarded([&] { step(*this); });
  if (!Failed()) Guarded([&] { WriteFolders(); });
  if (!Failed()) {
    for (const Step check : checks) Guarded([&] { check(*this); });
  }
  if (Failed()) Say(fmt::format("The bake failed with {} error(s).", faults_));
  return !Failed();
}

void Bake::Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& fault) {
    Fail(fault);
  }
}

void Bake::WriteFolders() {
  // A bad release number throws here, before either folder is touched.
  const Trees trees = products_.Assemble(ReadRelease(Content() / "release.txt"));
  const int changed =
      MirrorFolder(PackageFolder(), trees.package) + MirrorFolder(ServerFolder(), trees.server);
  Say(fmt::format("Baked {} package files and {} server files; {} changed.", trees.package.size(),
                  trees.server.size(), changed));
}

void Bake::Say(std::string_view line) {
  const std::scoped_lock lock(mutex_);
  report_ << line << std::endl;
}

}  // namespace lanefall::bake
