#pragma once

#include <filesystem>
#include <optional>

#include "analysis/song/song_analysis.h"

// Finished analyses, kept in a folder as "<song>.crvn". Any thread may call.
namespace lanefall::inline analysis {

// False when the file could not be written.
bool StoreAnalysis(const std::filesystem::path& folder, const DIYSongData& song);
// Nothing when there is no file for the song, or it is damaged, or it is of a song with another length.
std::optional<DIYSongData> RestoreAnalysis(const std::filesystem::path& folder, std::string_view name,
                                           int totalFrames);

}  // namespace lanefall::inline analysis
