/*
 * Times the frames of a long song list while it is scrolled fast. The song table is stretched to
 * the requested number of rows and provided as a text source, then the song data and the home
 * window are refreshed from it. The order matters: the source must be in place before the reload,
 * and the reload must come before the refresh. The list is then flung down and up, and the frame
 * times are reported as two percentiles.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bench/bench.h"
#include "bench/measure.h"
#include "core/en_us.h"
#include "core/ports.h"
#include "core/records/record_keys.h"
#include "core/tables/song_data.h"
#include "core/util/strings.h"
#include "drive/driver.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/recycling_list.h"
#include "resources/resource_manager.h"
#include "screens/home/window/main_wnd.h"

namespace lanefall::bench {
namespace {

// A hard fling, in units a second: a new card in nearly every other frame.
constexpr float kFlingSpeed = 9000;
constexpr int kFramesInAFling = 20;
constexpr int kFlings = 300;
constexpr int kFirstId = 100000;

// The song table with its rows repeated, each under an id and a name of its own.
std::string Lengthened(const std::string& table, int songs) {
  std::vector<std::string> lines = Strings::Split(table, '\n');
  std::erase(lines, "");
  const std::vector<std::string> fields = Strings::Split(lines.at(1), '\t');
  const auto column = [&](std::string_view name) { return std::ranges::find(fields, name) - fields.begin(); };

  std::string text = lines[0] + '\n' + lines[1] + '\n';
  for (int i = 0; i < songs; ++i) {
    // Row i copies the data rows in turn. They start after two header lines, and the table needs
    // at least one of them. With 3 data rows, i = 4 takes lines[2 + 4 % 3], the second.
    std::vector<std::string> cells = Strings::Split(lines.at(2 + i % (lines.size() - 2)), '\t');
    cells.at(column("SongId")) = cells.at(column("SortId")) = std::to_string(kFirstId + i);
    cells.at(column("Name")) += fmt::format(" {}", i);
    text += fmt::format("{}\n", fmt::join(cells, "\t"));
  }
  return text;
}

class LongCatalogue : public TextSource {
 public:
  explicit LongCatalogue(int songs)
      : table_(Lengthened(*ResourceManager::Instance().LoadText(name_), songs)) {}

  const std::string* LoadText(std::string_view name) override {
    return name == name_ ? &table_ : ResourceManager::Instance().LoadText(name);
  }

 private:
  // Must stay declared before table_: members are initialised in this order, and table_ is loaded
  // by this name.
  const std::string name_ = SongDataManager::TableName();
  const std::string table_;
};

}  // namespace

Report Scroll(const Settings& settings, const std::string& argument) {
  const int songs = EnUs::ParseInt(argument).value_or(0);
  if (songs < 1) throw std::runtime_error("N must be a number of songs");

  drive::Driver game(settings);
  Shared<Preferences>().SetInt(RecordKey::kIsGuideFinish, 1);
  RecyclingList& list = game.UntilShown("MainPage/Scroll ViewRoot/Scroll View").Require<RecyclingList>();
  Provide<TextSource>(std::make_unique<LongCatalogue>(songs));
  SongDataManager::Instance().Reload();
  MainWnd::Find()->RefreshUI(SongTag::All);
  if (list.NumberOfCells() != songs) throw std::runtime_error("the list does not hold the catalogue");
  game.Step(1);

  // Down to the end and back, as often as the flings allow; in a long list, from places all along it.
  std::vector<double> frameMs;
  ScrollView& view = list.View();
  float way = 1;
  for (int fling = 0; fling < kFlings; ++fling) {
    // 20 frames of 1/60 s at full speed cover 3000 units. With a MaxPosition of 1,500,000 the due
    // place moves on by 5000 a fling, so the list is jumped ahead to it.
    if (const double due = view.MaxPosition() * fling / kFlings; way > 0 && view.Position() < due)
      view.SetPosition(due);
    if (view.Position() >= view.MaxPosition()) way = -1;
    // With nothing to scroll both tests hold, and this one, coming last, leaves way at 1.
    if (view.Position() <= 0) way = 1;
    view.SetVelocity(way * kFlingSpeed);
    for (int frame = 0; frame < kFramesInAFling; ++frame) {
      const double start = CpuMs();
      game.Frame();
      frameMs.push_back(CpuMs() - start);
    }
  }

  Report report;
  report.Add("cpu_ms_p50", Percentile(frameMs, 0.5));
  report.Add("cpu_ms_p99", Percentile(frameMs, 0.99));
  return report;
}

}  // namespace lanefall::bench
