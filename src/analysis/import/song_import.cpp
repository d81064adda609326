#include "analysis/import/song_import.h"

#include "analysis/import/diy_mgr.h"
#include "platform/music_library.h"
#include "services/ads/open_ad_manager.h"

namespace lanefall::inline analysis {

void SongImport::Import() {
  SongImport& receiver = Instance();
  Shared<MusicLibrary>().ExportSong(&receiver, Owned(&receiver, &SongImport::OnSongExportFinish));
}

// The chooser may not have sent the game to the background, and then nothing else ends the excuse.
void SongImport::OnSongExportFinish(const std::string& filePath) {
  OpenAdManager::Instance().pauseOnOther = false;
  if (filePath.empty()) return;
  DIYMgr& imports = DIYMgr::Instance();
  imports.iosImportPath = AudioPathOf(filePath);
  imports.onSongExported();
}

}  // namespace lanefall::inline analysis
