#include "analysis/import/song_import.h"

#include "analysis/import/diy_mgr.h"
#include "platform/music_library.h"

namespace lanefall::inline analysis {

void SongImport::Import() {
  SongImport& receiver = Instance();
  Shared<MusicLibrary>().ExportSong(&receiver, Owned(&receiver, &SongImport::OnSongExportFinish));
}

void SongImport::OnSongExportFinish(const std::string& filePath) {
  if (filePath.empty()) return;
  DIYMgr& imports = DIYMgr::Instance();
  imports.iosImportPath = AudioPathOf(filePath);
  imports.onSongExported();
}

}  // namespace lanefall::inline analysis
