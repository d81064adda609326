#pragma once

#include <string>

#include "core/singleton.h"

namespace lanefall::inline analysis {

// The import on iOS, where the system exports the one song that the player picks.
class SongImport : public Singleton<SongImport> {
 public:
  // Opens the system's picker.
  static void Import();
  // The system's answer: the exported file, which is then offered to the player, or nothing.
  void OnSongExportFinish(const std::string& filePath);
};

}  // namespace lanefall::inline analysis
