/*
 * Takes one audio path at a time from the disk to a playable row: a worker reads and decodes the
 * file, the controller on the same node charts the clip, and its events come back to
 * `OnChartWritten` or `Fail`, which both lift the loading state. Meanwhile the import lives in
 * `loadingPath_` and `audioDIY`. Stored songs are JSON records keyed by a hash of the name, beside
 * a list of ids that gives their order. Names are therefore compared by id, and an import prefers
 * the name that the last scan settled.
 */
#include "analysis/import/diy_mgr.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "analysis/chart/basic_controller.h"
#include "analysis/chart/diy_notes_writer.h"
#include "analysis/playback/rhythm_event_provider.h"
#include "core/en_us.h"
#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/global_data.h"
#include "core/util/strings.h"
#include "engine/base/workers.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/text/unicode.h"
#include "platform/music_library.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline analysis {
namespace {

constexpr float kToastSeconds = 2;
constexpr int kImportedSongScene = 1001;

std::vector<std::string> StoredIds() {
  return Strings::Split(RecordDataMgr::Instance().GetRecordDataStr(RecordKey::kDIYIdList), '_');
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t character : ToUtf32(text)) {
    if (character <= 0xFFFF) {
      units += static_cast<char16_t>(character);
    } else {
      // The high half takes the bits above the lowest ten, the low half those ten: U+1F600 becomes
      // D83D and DE00. The hash counts such a character as two units.
      units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
  }
  return units;
}

// The folders that a stored path's folder may be, where older versions lost bytes of the names on its way.
std::vector<std::filesystem::path> FoldersStoredAs(const std::filesystem::path& stored) {
  // Holds each folder that fits the path so far, and grows by one name a round. If no folder fits
  // a name, it becomes empty and stays so.
  std::vector<std::filesystem::path> found{stored.root_path()};
  for (const std::filesystem::path& name : stored.relative_path()) {
    std::set<std::filesystem::path> next;
    for (const std::filesystem::path& folder : found) {
      std::error_code error;
      // A folder that exists under the stored name is taken without a search; only a name with
      // U+FFFD is compared with the folder's entries, each as it would have been stored.
      if (std::filesystem::is_directory(folder / name, error)) {
        next.insert(folder / name);
      } else if (name.native().find("\uFFFD") != std::string::npos) {
        for (auto entry = std::filesystem::directory_iterator(folder, error);
             !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
          std::error_code unreadable;
          if (entry->is_directory(unreadable) && AsStoredBefore(entry->path().filename().native()) == name)
            next.insert(entry->path());
        }
      }
    }
    found.assign(next.begin(), next.end());
  }
  return found;
}

// An older version stored a path that was not UTF-8 with U+FFFD in place of its bytes. The file is the one in
// such a folder whose name gives the id that the song was stored, and played, under; names that differ only
// in such bytes share an id, and then the first of them is taken.
void FindRenamedFile(DIYData& song, int id) {
  if (song.AudioExists() || song.audioPath.find("\uFFFD") == std::string::npos) return;
  const std::filesystem::path stored = FileOfAudioPath(song.audioPath);
  std::set<std::filesystem::path> files;
  for (const std::filesystem::path& folder : FoldersStoredAs(stored.parent_path())) {
    // The error code covers only the opening of the folder; a step of the loop can still throw.
    try {
      std::error_code error;
      for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == stored.extension() &&
            DIYMgr::GetDIYSongId(entry.path().stem().native()) == id)
          files.insert(entry.path());
    } catch (const std::filesystem::filesystem_error&) {
      // What was found before the folder failed still counts.
    }
  }
  if (files.empty()) return;
  // The set is sorted by path, so the same files give the same choice each time.
  const std::filesystem::path& file = *files.begin();
  // Compared before `songName` changes, so that a note name equal to the old song name follows it.
  // The new name hashes to the same id, and the song keeps its records.
  if (song.noteName == song.songName) song.noteName = file.stem();
  song.songName = file.stem();
  song.audioPath = AudioPathOf(file.native());
}

}  // namespace

void DIYMgr::Init() {
  diyController_ = GetNode().GetOrAddComponent<BasicController>();
  GetNode().GetOrAddComponent<RhythmEventProvider>();
  diyController_->onChartWritten.Bind(this, &DIYMgr::OnChartWritten);
  diyController_->onFailed.Bind(this, &DIYMgr::Fail);
}

void DIYMgr::LoadDIYSong(std::string path) {
  if (isLoading_) return;
  SetLoading(true);
  loadingPath_ = std::move(path);

  // A slot shared by both functions below: the worker fills it and the completion reads it. It
  // stays null when the file cannot be read. The path and the name are captured here, before the
  // work starts.
  const auto clip = std::make_shared<AudioClipPtr>();
  Shared<Workers>().Run(
      this,
      [clip, path = loadingPath_, name = SongNameFor(loadingPath_)](std::stop_token) {
        if (auto bytes = ReadFile(FileOfAudioPath(path))) *clip = AudioClip::FromMp3(name, std::move(*bytes));
      },
      [this, clip] { OnClipLoaded(*clip); });
}

void DIYMgr::OnClipLoaded(AudioClipPtr clip) {
  if (!clip) return Fail("diy_delete");
  // Set before the controller gets the clip, since `OnChartWritten` takes the song's name and
  // length from it.
  audioDIY = clip;
  diyController_->SetAudioClip(std::move(clip));
}

void DIYMgr::OnChartWritten(float speed) {
  // Lifted before the listeners hear of the song, so that one of them may start another import.
  SetLoading(false);
  const DIYData data{.songName = audioDIY->Name(),
                     .audioPath = loadingPath_,
                     .noteName = audioDIY->Name(),
                     .audioLength = static_cast<float>(audioDIY->Length()),
                     .speed = speed};
  SaveDIYSong(data);
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kDIYAddMusicFlag, 0);
  // A map's elements do not move, so the reference stays good as more songs are added. Importing
  // the same song again overwrites its row in place.
  onSongReady(rows_[GetDIYSongId(data.songName)] = CreateSongDataFromDIY(data));
}

void DIYMgr::Fail(std::string_view toastKey) {
  SetLoading(false);
  UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString(toastKey), kToastSeconds);
}

void DIYMgr::SetLoading(bool loading) {
  isLoading_ = loading;
  UIRoot::Instance().ShowAdWaiting(loading);
}

std::vector<DIYData> DIYMgr::GetDIYList() {
  std::vector<DIYData> songs;
  for (const std::string& part : StoredIds()) {
    const std::optional<int> id = EnUs::ParseInt(part);
    // A part that is no number, or an id whose record does not parse, is passed over and the rest
    // still load.
    if (!id) continue;
    if (auto song =
            DIYData::FromJson(RecordDataMgr::Instance().GetRecordDataStr(RecordKey::kDIYDataList, *id))) {
      FindRenamedFile(*song, *id);
      songs.push_back(std::move(*song));
    }
  }
  return songs;
}

void DIYMgr::SaveDIYSong(const DIYData& data) {
  const Preferences::Transaction transaction(Shared<Preferences>());
  RecordDataMgr& records = RecordDataMgr::Instance();
  const int id = GetDIYSongId(data.songName);
  // The record first: the lists refresh as soon as the ids change.
  records.SetRecordDataStr(RecordKey::kDIYDataList, data.ToJson(), id);

  std::vector<std::string> ids = StoredIds();
  // A song that is imported again has its record replaced but keeps its place in the list.
  if (std::ranges::find(ids, std::to_string(id)) != ids.end()) return;
  ids.push_back(std::to_string(id));
  records.SetRecordDataStr(RecordKey::kDIYIdList, Strings::Join(ids, "_"));
}

int DIYMgr::GetDIYSongId(std::string_view name) {
  // One hash takes the even code units, the other the odd.
  std::uint32_t hashes[]{5381, 5381};
  const std::u16string units = ToUtf16(name);
  for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i)
    hashes[i % 2] = (hashes[i % 2] * 33) ^ units[i];
  // Unsigned arithmetic wraps, and the cast can turn the result negative. For "a" the first hash
  // is 5381 * 33 ^ 97 = 177604, the second stays 5381, and the id is 372029373. Any change to this
  // sum or to the units would cut stored songs off from their records.
  return static_cast<int>(hashes[0] + hashes[1] * 1566083941u);
}

SongData DIYMgr::CreateSongDataFromDIY(const DIYData& data) {
  // Seconds times thousandths give milliseconds: for a song of 200 seconds the three stars lie at
  // 66000, 132000 and 198000, and the end at 200000.
  const auto milliseconds = [&data](float perMille) { return static_cast<int>(data.audioLength * perMille); };
  return {.SongId = GetDIYSongId(data.songName),
          .Name = data.songName,
          .Author = data.authorName,
          .Reward = ConfigInt(ConfigEntry::kImportedSongReward),
          .Scene = {kImportedSongScene},
          .Note = data.noteName,
          .File = data.audioPath,
          .Hard = static_cast<int>(ConfigValue(ConfigEntry::kImportedSongDifficulty) * 10),
          .StarProgess = {milliseconds(330), milliseconds(660), milliseconds(990)},
          .PortalOver = milliseconds(1000),
          .isDiy = true,
          .speed = data.speed};
}

std::string DIYMgr::SongNameFor(std::string_view audioPath) const {
  // The scan comes first because it has already told files of the same name apart; `NameFor`
  // alone, with no claimed ids, knows only the stored songs.
  const auto scanned = std::ranges::find(scanDict_, audioPath, &DIYData::audioPath);
  if (scanned != scanDict_.end()) return scanned->songName;
  return NameFor(audioPath, GetDIYList(), {});
}

std::string DIYMgr::NameFor(std::string_view audioPath, const std::vector<DIYData>& stored,
                            const std::set<int>& claimed) {
  const auto own = std::ranges::find(stored, audioPath, &DIYData::audioPath);
  if (own != stored.end()) return own->songName;
  const std::string name = SongNameOf(audioPath);
  for (int copy = 1;; ++copy) {
    std::string candidate = copy == 1 ? name : fmt::format("{} ({})", name, copy);
    // Ids are compared and not names, as two different names with one hash would share their
    // records too.
    const int id = GetDIYSongId(candidate);
    // A song whose file has gone, moved perhaps, leaves its name and records to a file of that name.
    const bool isHeld = std::ranges::any_of(stored, [id](const DIYData& song) {
      return GetDIYSongId(song.songName) == id && song.AudioExists();
    });
    if (!isHeld && !claimed.contains(id)) return candidate;
  }
}

void DIYMgr::ScanningSongs() {
  scanDict_.clear();
  const std::vector<DIYData> stored = GetDIYList();
  std::set<int> claimed;
  for (const std::filesystem::path& file : Shared<MusicLibrary>().Scan()) {
    const std::string audioPath = AudioPathOf(file.native());
    std::string name = NameFor(audioPath, stored, claimed);
    // Claimed at once, for the files after it: of two new files called "Song" in different
    // folders, the second becomes "Song (2)".
    claimed.insert(GetDIYSongId(name));
    scanDict_.push_back({.songName = std::move(name), .audioPath = audioPath});
  }
  onScanned();
}

void DIYMgr::PreLoadDIY() {
  // Only a call of this fills the map, so a chart written later is found after the next call. A
  // file that cannot be read is left out.
  for (const std::filesystem::path& file : GetSpecifyFilesInFolder(DIYNotePath()))
    if (auto text = ReadOwnFile(file)) chartTexts_[file.filename()] = std::move(*text);
}

const std::string* DIYMgr::LoadDIY(std::string_view name) const {
  const auto chart = chartTexts_.find(DIYNotesWriter::FileName(name));
  // The pointer leads into the map, and another `PreLoadDIY` may replace the text behind it.
  return chart == chartTexts_.end() ? nullptr : &chart->second;
}

std::vector<std::filesystem::path> DIYMgr::GetSpecifyFilesInFolder(const std::filesystem::path& folder,
                                                                   const std::vector<std::string>& extensions,
                                                                   bool exclude) {
  if (folder.empty()) return {};
  std::vector<std::filesystem::path> files = ListFiles(folder);
  if (extensions.empty()) return files;
  std::erase_if(files, [&](const std::filesystem::path& file) {
    const bool isListed = std::ranges::find(extensions, GetFileExtension(file)) != extensions.end();
    // Without `exclude` the unlisted files go, with it the listed ones. The list must be in lower
    // case, as the file's extension is lowered before the comparison.
    return isListed == exclude;
  });
  return files;
}

std::string DIYMgr::GetFileExtension(const std::filesystem::path& file) {
  // The dot is kept: "Song.MP3" gives ".mp3", and a name without an extension gives an empty text.
  return Strings::Lower(file.extension().native());
}

}  // namespace lanefall::inline analysis
