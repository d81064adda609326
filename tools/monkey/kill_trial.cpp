#include "monkey/kill_trial.h"

#include <csignal>
#include <cstdio>
#include <thread>

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/temp_folder.h"
#include "monkey/chance.h"
#include "monkey/victim.h"

namespace lanefall::monkey {
namespace {

// By then most of what is for sale has been bought, and the trial goes on with a new save.
constexpr int kKillsOnOneSave = 10;

// The victim in a child process, and what it has told so far.
class Life {
 public:
  Life(const Settings& settings, Testimony& testimony) : testimony_(testimony) {
    int ends[2];
    std::fflush(nullptr);
    if (pipe(ends) != 0 || (child_ = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (child_ == 0) std::_Exit(LiveAsVictim(settings, testimony, ends[1]));
    close(ends[1]);
    words_ = fdopen(ends[0], "r");
  }
  ~Life() { std::fclose(words_); }

  // Answers false when the process ended first.
  bool ListenUntil(Phase phase) {
    while (testimony_.Hear(words_)) {
      if (testimony_.phase == phase) return true;
    }
    return false;
  }

  void Kill() { kill(child_, SIGKILL); }

  // Answers whether it was killed, and throws when it failed by itself.
  bool End() {
    while (testimony_.Hear(words_)) continue;
    int status = 0;
    waitpid(child_, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    if (status != 0) throw std::runtime_error("the game failed after it had been killed");
    return false;
  }

 private:
  Testimony& testimony_;
  pid_t child_ = 0;
  std::FILE* words_ = nullptr;
};

}  // namespace

void RunKillTrial(Settings settings, int kills, std::uint64_t seed) {
  settings.ads = AdsSetting::Empty;
  Chance chance(seed);
  std::map<std::string_view, int> killed;
  // How long after its start each phase is struck, at most. A miss shortens it, so it fits any machine.
  std::map<Phase, double> reach;

  for (int done = 0; done < kills;) {
    const TempFolder data;
    settings.data = data.Path();
    Testimony testimony;
    for (const int last = std::min(kills, done + kKillsOnOneSave); done < last;) {
      const Phase aim = std::array{Phase::Purchase, Phase::Download, Phase::Result}[done % 3];
      double& seconds = reach.try_emplace(aim, 0.1).first->second;
      Life life(settings, testimony);
      if (life.ListenUntil(aim)) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds * chance.Value()));
        life.Kill();
      }
      const bool hit = life.End() && testimony.phase == aim;
      seconds *= hit ? 1.2 : 0.6;
      done += hit;
      ++killed[ToString(hit ? aim : Phase::Other)];
    }
    Life(settings, testimony).End();
  }
  fmt::print("killed in {}: every next start worked, and nothing was lost\n", killed);
}

}  // namespace lanefall::monkey
