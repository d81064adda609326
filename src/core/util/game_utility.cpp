/*
 * Small helpers over the device, the game's folders, scene nodes and the song table, which keep no
 * state of their own. The folder functions choose their answer by platform, and ListFilesExcept
 * filters by what GetFileExtension returns. Attach builds on ResetTransform, while QuickPlay hands
 * a table entry to the shared DataManager.
 */
#include "core/util/game_utility.h"

#include <algorithm>
#include <bit>

#include "core/records/data_manager.h"
#include "core/tables/song_data.h"
#include "core/util/strings.h"
#include "engine/scene/node.h"
#include "engine/storage/files.h"
#include "engine/text/unicode.h"
#include "engine/toolkit/particles/particle_system.h"
#include "platform/device.h"
#include "platform/folders.h"

namespace lanefall::inline core::GameUtility {

namespace {

bool OnAndroid() { return Shared<Device>().Facts().system == OperatingSystem::Android; }

}  // namespace

bool NetAvailable() { return Shared<Device>().IsOnline(); }
bool IsWifi() { return Shared<Device>().Network() == Reachability::Wifi; }
std::string DeviceModel() { return Shared<Device>().Facts().model; }

std::string DataPath() {
  if (OnAndroid()) return "/sdcard/testgame/";
  // The result lies beside the package, not in it: /apps/Game.app gives /apps/Documents/testgame/.
  return (Shared<Folders>().package.parent_path() / "Documents/testgame/").string();
}

std::string AppContentPath() {
  const std::string package = Shared<Folders>().package.string();
  // On Android the package is an archive, and the part after the '!' is a path inside it;
  // elsewhere it is a folder.
  return OnAndroid() ? "jar:file://" + package + "!/assets/" : package + "/Raw/";
}

// Negative numbers are raised to 0 first, since as unsigned they would take every bit: 5 gives 3,
// while 0 and -5 give 0.
int BitLength(int number) { return std::bit_width(static_cast<unsigned>(std::max(number, 0))); }

Color HexToColor(std::string_view hex) {
  return Color::Parse(std::string(hex.starts_with('#') ? "" : "#").append(hex)).value_or(kClear);
}

// Takes off whole turns: 190 becomes -170 and -190 becomes 170. The upper end is excluded, so 180
// becomes -180.
float GetUsefulAngle(float degrees) { return degrees - 360 * std::floor((degrees + 180) / 360); }

bool CheckEastAsia(std::string_view text) {
  const std::u32string characters = ToUtf32(text);
  const auto allWithin = [&](char32_t first, char32_t last) {
    return std::ranges::all_of(characters, [=](char32_t c) { return c >= first && c <= last; });
  };
  // One range has to hold every character, so kana mixed with Han fails, as does a text with a
  // space or an ASCII digit. The empty text is refused explicitly because all_of accepts it.
  return !text.empty() &&
         (allWithin(0xAC00, 0xD7FF) || allWithin(0x0800, 0x4E00) || allWithin(0x4E00, 0x9FA5));
}

std::string AddExtension(std::string_view name, std::string_view extension) {
  return std::string(name).append(extension.starts_with('.') ? "" : ".").append(extension);
}

std::string RemoveExtension(std::string_view name) {
  return std::filesystem::path(name).replace_extension().string();
}

std::string GetFileExtension(std::string_view name) {
  return Strings::Lower(std::filesystem::path(name).extension().string());
}

std::string WithBackslashes(std::string path) { return Strings::ReplaceAll(std::move(path), "/", "\\"); }

std::vector<std::filesystem::path> ListFilesExcept(const std::filesystem::path& folder,
                                                   const std::vector<std::string_view>& extensions) {
  std::vector<std::filesystem::path> files = ListFiles(folder);
  std::erase_if(files, [&](const auto& file) {
    // The match is exact against a lower-case extension with its dot, so the list must be written
    // as ".meta", not "META".
    return std::ranges::count(extensions, GetFileExtension(file.string())) > 0;
  });
  return files;
}

void ResetTransform(Node& node) {
  node.SetLocalPosition({0, 0});
  node.SetRotation(0);
  node.SetScale(1);
}

void Attach(Node& node, Node& parent) {
  // The reset comes after the new parent is set, so that the zero position is relative to that
  // parent.
  node.SetParent(&parent);
  ResetTransform(node);
}

void SetParticleDuration(Node& node, float seconds) {
  for (ParticleSystem* particles : node.GetComponentsInChildren<ParticleSystem>())
    particles->duration = seconds;
}

void QuickPlay(int songId) { DataManager::Instance().PlaySong = SongDataManager::Instance().GetItem(songId); }

}  // namespace lanefall::inline core::GameUtility
