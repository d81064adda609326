/*
 * Prints log lines to standard error and keeps the newest in one history for the whole process,
 * with a single mutex around both.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace lanefall::inline engine {
namespace {

constexpr std::size_t kLinesKept = 300;

// Standard error belongs to the process, and so does the memory of what was written to it.
struct History {
  std::mutex mutex;
  std::deque<LogLine> lines;
  // Read once, at the first use of the log; a variable set to an empty value counts as set.
  bool verbose = std::getenv("LANEFALL_VERBOSE") != nullptr;
};

History& TheHistory() {
  static History history;
  return history;
}

const char* Label(Severity severity) {
  return severity == Severity::Error ? "error" : severity == Severity::Warning ? "warning" : "info";
}

}  // namespace

void WriteLog(Severity severity, std::string text) {
  History& history = TheHistory();
  const std::scoped_lock lock(history.mutex);
  if (severity != Severity::Info || history.verbose) {
    std::fprintf(stderr, "%s: %s\n", Label(severity), text.c_str());
  }
  // The 301st line pushes out the first. Info lines that were not printed are kept too.
  if (history.lines.size() == kLinesKept) history.lines.pop_front();
  history.lines.push_back({severity, std::move(text)});
}

std::vector<LogLine> RecentLog() {
  History& history = TheHistory();
  const std::scoped_lock lock(history.mutex);
  // The copy is made before the lock is released, so other threads can go on writing while the
  // caller reads it.
  return {history.lines.begin(), history.lines.end()};
}

}  // namespace lanefall::inline engine
