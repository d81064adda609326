#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "platform/settings.h"

// The side of the kill trial that is killed.
namespace lanefall::monkey {

enum class Phase { Other, Purchase, Download, Result };
std::string_view ToString(Phase phase);

// What a victim had told when it ended.
struct Testimony {
  // Takes in one more line; false when there is none.
  bool Hear(std::FILE* words);

  Phase phase = Phase::Other;
  // Amounts that it had stored, by name. In a victim's life none of them ever falls.
  std::map<std::string, long> stored;
};

// Starts the game and checks it against the testimony of the life before. Then it shops, downloads a song and
// wins it, and tells of each step through the pipe. Answers an exit status.
int LiveAsVictim(const Settings& settings, const Testimony& before, int pipe);

}  // namespace lanefall::monkey
