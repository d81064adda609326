#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "core/tables/note_data.h"

// The chart files of the imported songs, in the text format of every table.
namespace lanefall::inline analysis::DIYNotesWriter {

// Where they are kept, in the data folder.
std::filesystem::path Folder();
std::string FileName(std::string_view songName);

// Creates or replaces a song's chart. False when it could not, and then an older one is untouched.
bool Write(std::string_view songName, std::span<const NoteData> notes, const std::filesystem::path& folder);

}  // namespace lanefall::inline analysis::DIYNotesWriter
