#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "analysis/chart/chart_rules.h"

// The chart files of the imported songs, in the text format of every table.
namespace lanefall::inline analysis::DIYNotesWriter {

// Where they are kept, in the data folder.
std::filesystem::path Folder();
std::string FileName(std::string_view songName);

// Creates or replaces a song's chart. False when it could not, and then an older one is untouched.
bool write(std::string_view songName, std::span<const noteStruct> notes, const std::filesystem::path& folder);

}  // namespace lanefall::inline analysis::DIYNotesWriter
