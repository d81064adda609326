/*
 * Collects distinct problems in the shared list while a registry exists, and otherwise just logs
 * them.
 */
#include "engine/base/problems.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/registry.h"

namespace lanefall::inline engine {
namespace {
constexpr std::size_t kMostKept = 1000;
}

void Problems::Add(std::string problem) {
  // A repeat, or anything beyond the first 1000, is dropped without a log line.
  if (all_.size() >= kMostKept || std::ranges::find(all_, problem) != all_.end()) return;
  LogError("{}", problem);
  all_.push_back(std::move(problem));
}

void ReportProblem(std::string_view kind, std::string_view what) {
  std::string problem = fmt::format("{}: {}", kind, what);
  if (Registry::Exists()) {
    Shared<Problems>().Add(std::move(problem));
  } else {
    LogError("{}", problem);
  }
}

void ReportCurrentException() {
  try {
    // Throws the current exception again to learn its type. Outside a catch block this would end
    // the process.
    throw;
  } catch (const std::exception& error) {
    ReportProblem("exception", error.what());
  } catch (...) {
    ReportProblem("exception", "of an unknown type");
  }
}

}  // namespace lanefall::inline engine
