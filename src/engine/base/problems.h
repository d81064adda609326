#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanefall::inline engine {

// Faults of the game itself, as opposed to those of the player's device or network: a missing sprite, glyph,
// text key, sound, template or node, or an exception that escaped a callback. The game goes on after each;
// the bake, the driver and the tests insist that there are none.
class Problems {
 public:
  // Logs and keeps a problem, once however often it happens.
  void Add(std::string problem);
  const std::vector<std::string>& All() const { return all_; }
  void Clear() { all_.clear(); }

 private:
  std::vector<std::string> all_;
};

// Reports "<kind>: <what>", as in ReportProblem("missing sprite", "UI/coin"). Main thread only.
void ReportProblem(std::string_view kind, std::string_view what);

// Reports the exception being handled.
void ReportCurrentException();

// Runs a callback so that an exception in it is reported and the frame goes on.
template <class Call>
void Guarded(Call&& call) noexcept {
  try {
    call();
  } catch (...) {
    ReportCurrentException();
  }
}

}  // namespace lanefall::inline engine
