/*
 * Keeps an analysis as CBOR, which the JSON library makes from the field lists below. Storing and
 * restoring both get their path from `CacheFile`, so a song finds what was stored under its name.
 * What is read back is handed out only after its length and its bands have been checked.
 */
#include "analysis/song/analysis_cache.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "analysis/song/song_file.h"
#include "engine/storage/files.h"

namespace lanefall::inline analysis {

// These names are the stored keys, and reading throws when one is absent, so a file that lacks a
// newly added field counts as damaged.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Onset, index, strength, rank)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AnalysisData, name, magnitude, flux, magnitudeSmooth, magnitudeAvg, onsets)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Beat, length, bpm, index)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BeatGrid, beats)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SectionChanges, changes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DIYSongData, name, length, analyses, beatGrid, sections)

namespace {

std::filesystem::path CacheFile(const std::filesystem::path& folder, std::string_view name) {
  return folder / SongFileName(name, ".crvn");
}

// Parsing accepts arrays of any length. This makes sure that the four arrays of each band have one
// value per frame, and that `BandOf` finds the four standard bands; extra ones may follow.
bool IsWhole(const DIYSongData& song) {
  const auto coversSong = [length = song.length](const AnalysisData& band) {
    return std::ssize(band.magnitude) == length && std::ssize(band.flux) == length &&
           std::ssize(band.magnitudeSmooth) == length && std::ssize(band.magnitudeAvg) == length;
  };
  return song.analyses.size() >= std::size(kOnsetTypes) && std::ranges::all_of(song.analyses, coversSong);
}

}  // namespace

bool StoreAnalysis(const std::filesystem::path& folder, const DIYSongData& song) {
  std::string bytes;
  nlohmann::json::to_cbor(song, bytes);
  return ReplaceFile(CacheFile(folder, song.name), bytes);
}

std::optional<DIYSongData> RestoreAnalysis(const std::filesystem::path& folder, std::string_view name,
                                           int totalFrames) {
  const std::optional<std::string> bytes = ReadOwnFile(CacheFile(folder, name));
  if (!bytes) return std::nullopt;
  try {
    auto song = nlohmann::json::from_cbor(*bytes).get<DIYSongData>();
    if (song.length == totalFrames && IsWhole(song)) return song;
  } catch (const nlohmann::json::exception&) {
    // The song is analysed again, which replaces the file.
  }
  return std::nullopt;
}

}  // namespace lanefall::inline analysis
