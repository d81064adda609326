#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/chart/diy_notes_writer.h"
#include "analysis/import/diy_data.h"
#include "core/singleton.h"
#include "core/tables/song_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"

namespace lanefall::inline analysis {

class BasicController;

// Imports the player's own music: it has a file analysed and charted, stores the song and hands it on to be
// played. Every play of such a song is a new import, with a new chart.
class DIYMgr : public MonoSingleton<DIYMgr> {
 public:
  void Init() override;

  // Imports the file at an `audioPath` behind the waiting overlay; it ends in `onSongReady` or in a toast.
  // The import is the manager's, so it outlives its caller. While one runs, the call does nothing.
  void LoadDIYSong(std::string path);
  bool IsLoading() const { return isLoading_; }

  // The imported songs, in the order of their first import.
  static std::vector<DIYData> GetDIYList();
  static void SaveDIYSong(const DIYData& data);
  // The same on every run and device, since it keys the song's records. It may be negative.
  static int GetDIYSongId(std::string_view name);
  static SongData CreateSongDataFromDIY(const DIYData& data);

  // Lists the device's music in `ScanDict`, and raises `onScanned`. The import entry reaches this through
  // `PermissionManager::Request`.
  void ScanningSongs();
  // The files of the last scan in the order found, each under the name that it is imported under.
  const std::vector<DIYData>& ScanDict() const { return scanDict_; }
  // A file that has been imported keeps the name, and so the id, of its song. Another takes its own name, or,
  // when a song of another file holds that name's id, the name with " (2)", " (3)" and so on after it.
  std::string SongNameFor(std::string_view audioPath) const;

  // Reads the charts of the imported songs, for `LoadDIY` to answer by a song's `Note`, or with null.
  void PreLoadDIY();
  // Where the charts of imported songs are written, in the data folder.
  static std::filesystem::path DIYNotePath() { return DIYNotesWriter::Folder(); }
  const std::string* LoadDIY(std::string_view name) const;

  // The files of a folder and its sub-folders; none for an empty path. With `extensions`, as ".txt", only
  // those that have one of them, or with `exclude` those that have none.
  static std::vector<std::filesystem::path> GetSpecifyFilesInFolder(
      const std::filesystem::path& folder, const std::vector<std::string>& extensions = {},
      bool exclude = false);
  // In lower case.
  static std::string GetFileExtension(const std::filesystem::path& file);

  // The name that the song at `iosImportPath` is imported under.
  std::string GetIosImportSong() const { return iosImportPath.empty() ? "" : SongNameFor(iosImportPath); }

  // The clip of the song that was imported last.
  AudioClipPtr audioDIY;
  std::string iosImportPath;

  // A song has its chart and is to be played. Its row lasts for the whole run.
  Event<SongData&> onSongReady;
  // The import list is to be shown.
  Event<> onScanned;
  // The song at `iosImportPath` is to be offered to the player.
  Event<> onSongExported;

 private:
  // With the stored songs, and the ids that other files of a scan have claimed.
  static std::string NameFor(std::string_view audioPath, const std::vector<DIYData>& stored,
                             const std::set<int>& claimed);
  void OnClipLoaded(AudioClipPtr clip);
  void OnChartWritten(float speed);
  void Fail(std::string_view toastKey);
  void SetLoading(bool loading);

  Ref<BasicController> diyController_;
  bool isLoading_ = false;
  std::string loadingPath_;
  std::vector<DIYData> scanDict_;
  // By the name of the file.
  std::map<std::string, std::string> chartTexts_;
  std::map<int, SongData> rows_;
};

}  // namespace lanefall::inline analysis
