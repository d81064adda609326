#include "analysis/import/diy_data.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/storage/digest.h"
#include "engine/text/unicode.h"

namespace lanefall::inline analysis {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kFileScheme = "file://";
// Beside a text that is not UTF-8, as JSON text must be, its exact bytes in Base64.
constexpr std::string_view kExactSuffix = "Bytes";
constexpr float kLargest = std::numeric_limits<float>::max();

bool IsUtf8(std::string_view text) { return ToUtf8(ToUtf32(text)) == text; }

// A file's name need not be UTF-8. Such a text is stored as it reads, for a reader that knows no better, and
// exactly beside it.
void PutExactly(Json& record, std::string_view key, const std::string& text) {
  if (!IsUtf8(text)) record[std::string(key).append(kExactSuffix)] = ToBase64(text);
}

std::optional<std::string> TextOf(const Json& record, std::string_view key) {
  if (const auto exact = record.find(std::string(key).append(kExactSuffix));
      exact != record.end() && exact->is_string())
    if (auto bytes = FromBase64(exact->get<std::string>())) return bytes;
  const auto text = record.find(key);
  if (text == record.end() || !text->is_string()) return std::nullopt;
  return text->get<std::string>();
}

// Only a number that reads back is written: the largest float stands for any beyond it, and 0 for one that is
// no number at all.
float Writable(float value) { return std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest); }

// A number beyond the range of a float reads as the largest; anything but a number, as 0.
float FloatOf(const Json& record, std::string_view key) {
  const auto value = record.find(key);
  if (value == record.end() || !value->is_number()) return 0;
  return static_cast<float>(std::clamp(value->get<double>(), double{-kLargest}, double{kLargest}));
}

}  // namespace

bool DIYData::AudioExists() const {
  std::error_code ignored;
  return std::filesystem::is_regular_file(FileOfAudioPath(audioPath), ignored);
}

std::string DIYData::ToJson() const {
  Json record{{"songName", songName},
              {"audioPath", audioPath},
              {"noteName", noteName},
              {"authorName", authorName},
              {"audioLength", Writable(audioLength)},
              {"flag", flag},
              {"speed", Writable(speed)}};
  PutExactly(record, "songName", songName);
  PutExactly(record, "audioPath", audioPath);
  PutExactly(record, "noteName", noteName);
  PutExactly(record, "authorName", authorName);
  return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<DIYData> DIYData::FromJson(std::string_view json) {
  try {
    const auto record = Json::parse(json);
    std::optional<std::string> songName = TextOf(record, "songName");
    std::optional<std::string> audioPath = TextOf(record, "audioPath");
    if (!songName || !audioPath) return std::nullopt;
    const auto flag = record.find("flag");
    return DIYData{.songName = std::move(*songName),
                   .audioPath = std::move(*audioPath),
                   .noteName = TextOf(record, "noteName").value_or(""),
                   .authorName = TextOf(record, "authorName").value_or(""),
                   .audioLength = FloatOf(record, "audioLength"),
                   .flag = flag != record.end() && flag->is_boolean() && flag->get<bool>(),
                   .speed = FloatOf(record, "speed")};
  } catch (const Json::exception&) {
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

std::string AsStoredBefore(std::string_view text) {
  return Json::parse(Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace))
      .get<std::string>();
}

}  // namespace lanefall::inline analysis
