#include <cstdlib>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include "bench/bench.h"
#include "bench/measure.h"
#include "core/records/record_keys.h"
#include "drive/driver.h"
#include "engine/render/draw_list.h"
#include "engine/render/surface.h"
#include "engine/storage/preferences.h"

namespace lanefall::bench {
namespace {

// Time for the covers to arrive.
constexpr double kFirstVisitSeconds = 2;

void VisitHome(const Settings& settings) noexcept {
  drive::Driver game(settings);
  Shared<Preferences>().SetInt(RecordKey::kIsGuideFinish, 1);
  game.UntilShown("MainWnd");
  game.Step(kFirstVisitSeconds);
}

// In a process of its own, so that this one has nothing loaded when it is measured.
void WarmTheSave(const Settings& settings) {
  const pid_t child = fork();
  if (child == 0) {
    VisitHome(settings);
    std::_Exit(EXIT_SUCCESS);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
    throw std::runtime_error("the first launch failed");
}

}  // namespace

// The start sequence's deliberate waits pass on the driver's clock, and cost only the frames that fill them.
Report Start(const Settings& settings, const std::string&) {
  const double beforeMain = CpuMs();
  WarmTheSave(settings);

  const double start = WallMs();
  drive::Driver game(settings);
  game.UntilShown("MainWnd");
  game.Screen().DrawHidden(Shared<DrawList>());

  Report report;
  report.Add("home_ms", beforeMain + WallMs() - start);
  return report;
}

}  // namespace lanefall::bench
