#include "analysis/import/diy_data.h"

#include <filesystem>

#include <nlohmann/json.hpp>

namespace lanefall::inline analysis {
namespace {

constexpr std::string_view kFileScheme = "file://";

}  // namespace

bool DIYData::AudioExists() const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(FileOfAudioPath(audioPath), ignored);
}

std::string DIYData::ToJson() const {
  const nlohmann::ordered_json record{{"songName", songName},
                                      {"audioPath", audioPath},
                                      {"noteName", noteName},
                                      {"authorName", authorName},
                                      {"audioLength", audioLength},
                                      {"flag", flag},
                                      {"speed", speed}};
  // A file's name need not be UTF-8.
  return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<DIYData> DIYData::FromJson(std::string_view json) {
  try {
    const auto record = nlohmann::ordered_json::parse(json);
    return DIYData{.songName = record.at("songName"),
                   .audioPath = record.at("audioPath"),
                   .noteName = record.value("noteName", ""),
                   .authorName = record.value("authorName", ""),
                   .audioLength = record.value("audioLength", 0.0f),
                   .flag = record.value("flag", false),
                   .speed = record.value("speed", 0.0f)};
  } catch (const nlohmann::ordered_json::exception&) {
    return std::nullopt;
  }
}

std::string AudioPathOf(std::string_view file) { return std::string(kFileScheme).append(file); }

std::string FileOfAudioPath(std::string_view audioPath) {
  if (audioPath.starts_with(kFileScheme)) audioPath.remove_prefix(kFileScheme.size());
  return std::string(audioPath);
}

std::string SongNameOf(std::string_view audioPath) {
  return std::filesystem::path(FileOfAudioPath(audioPath)).stem();
}

}  // namespace lanefall::inline analysis
