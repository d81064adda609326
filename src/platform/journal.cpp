/*
 * Appends each event to a file as one line of JSON, and moves the file aside when the next line
 * would take it over the limit. The size is measured on opening and then counted along in memory,
 * so all writing has to go through Write.
 */
#include "platform/journal.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/clock.h"
#include "engine/base/registry.h"
#include "engine/storage/files.h"

namespace lanefall::inline platform {
namespace {

using Json = nlohmann::ordered_json;

std::string Stamp(LocalTime time) {
  using namespace std::chrono;
  const year_month_day date(floor<days>(time));
  const hh_mm_ss clock(time - floor<days>(time));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count(), clock.subseconds().count());
}

struct ToJson {
  // Chosen over the template for an empty variant, which becomes a JSON null.
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const auto& value) const { return value; }
};

}  // namespace

Journal::Journal(std::filesystem::path file, std::uintmax_t limitBytes)
    : path_(std::move(file)), limit_(limitBytes) {
  Open();
}

void Journal::Open() {
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  // Never through a link, which would have it write outside the data folder.
  stream_ = OpenOwnOutput(path_, std::ios::app);
  size_ = std::filesystem::file_size(path_, error);
  // On failure file_size gives the largest possible number, which would wrap round in the sum that
  // Write checks.
  if (error) size_ = 0;
}

void Journal::Write(std::string_view service, std::string_view event, const JournalFields& fields) {
  Json entry{{"time", Stamp(Shared<Clock>().Now())}, {"service", service}, {"event", event}};
  // Add no key to `entry` while `values` is in use: ordered_json keeps its members in a vector,
  // and growth could move them.
  Json& values = entry["fields"] = Json::object();
  for (const auto& [name, value] : fields) values[name] = std::visit(ToJson(), value);
  // A file's name need not be valid UTF-8.
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  // With a limit of 1000 and 950 written, a line of 50 still fits and one of 51 starts a new file.
  if (size_ + line.size() > limit_) {
    std::error_code error;
    // Replaces an earlier ".1", so at most one old file is kept.
    std::filesystem::rename(path_, path_.string() + ".1", error);
    // A file that is not there needs no moving. After any other error the entry is dropped, so
    // that the file does not outgrow its limit.
    if (error && error != std::errc::no_such_file_or_directory) return;
    Open();
  }
  // Tries again after a failed opening or write, so the journal can recover while the game runs.
  if (!stream_) Open();
  stream_ << line << std::flush;
  size_ += line.size();
}

}  // namespace lanefall::inline platform
