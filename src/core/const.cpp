#include "core/const.h"

#include <fmt/format.h>

#include "engine/base/registry.h"

namespace lanefall::inline core::Const {
namespace {

struct Thresholds {
  // Single precision on purpose: the downloaded ones are too, and a total on a step must compare the same.
  RevenueThresholds byCountry{
      {"US", {0.073f, 0.1f, 0.136f, 0.193f, 0.305f}},
      {"VN", {0.011f, 0.015f, 0.02f, 0.03f, 0.049f}},
      {"RU", {0.012f, 0.017f, 0.023f, 0.033f, 0.053f}},
  };
};

}  // namespace

std::string GetTablePath(std::string_view name) { return fmt::format("{}/{}.txt", ResTables, name); }
std::string GetSongPath(std::string_view name) { return fmt::format("{}/{}.mp3", SongPath, name); }
std::string GetNotePath(std::string_view name) { return fmt::format("{}/{}.txt", NotePath, name); }
std::string GetImagePath(std::string_view name) { return fmt::format("{}/{}.jpg", ImagePath, name); }
std::string GetLanguagePath() { return "Translator/Languages.txt"; }

RevenueThresholds& AdLTV_OneDay_Top_Dic() { return Shared<Thresholds>().byCountry; }

}  // namespace lanefall::inline core::Const
