/*
 * Writes a chart as tab-separated text under a file name derived from the song's name, the same
 * name by which `DIYMgr::LoadDIY` looks it up.
 */
#include "analysis/chart/diy_notes_writer.h"

#include <fmt/format.h>

#include "analysis/song/song_file.h"
#include "engine/base/registry.h"
#include "engine/storage/files.h"
#include "platform/folders.h"

namespace lanefall::inline analysis::DIYNotesWriter {
namespace {

// Two heading rows, each with seven columns; the rows in `write` must keep their order.
constexpr std::string_view kHeader =
    "音轨（1 2 3 4）\t音乐块ID\t开始时间\t结束时间\t音效\t背景\t背景切换方式\n"
    "Line\tId\tStartTime\tEndTime\tSoundEffects\tBackground\tChangeForm\n";

}  // namespace

std::filesystem::path Folder() { return Shared<Folders>().data / "DIYNotes"; }

std::string FileName(std::string_view songName) { return SongFileName(songName, ".txt"); }

bool write(std::string_view songName, std::span<const noteStruct> notes,
           const std::filesystem::path& folder) {
  std::string text(kHeader);
  for (const noteStruct& note : notes)
    text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", note.Line, note.Id, note.StartTime, note.EndTime,
                        note.SoundEffects, note.Background, note.ChangeForm);
  // The text is complete before the file is touched. A tap in lane 2 at 1.5 seconds has start 1500
  // and end 0.
  return ReplaceFile(folder / FileName(songName), text);
}

}  // namespace lanefall::inline analysis::DIYNotesWriter
