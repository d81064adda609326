#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace lanefall::inline engine {
class Node;
}

// Odds and ends. Files are in file_utility.h, texts in strings.h and numbers in en_us.h.
namespace lanefall::inline core::GameUtility {

bool NetAvailable();
bool IsWifi();
std::string DeviceModel();
// Where this kind of device keeps the game's own files, and the address of what ships with the game.
std::string DataPath();
std::string AppContentPath();

// 3, 4, 6 or 8 hex digits, with or without a '#'; anything else is clear.
Color HexToColor(std::string_view hex);
// The same direction, from -180 up to 180 degrees.
float GetUsefulAngle(float degrees);
// The bits that a positive number takes.
int BitLength(int number);
// The whole text is in one of three scripts: Hangul, Han, or the range below Han that holds the kana.
bool CheckEastAsia(std::string_view text);

// An extension is what follows the last '.', unless that begins the name.
std::string AddExtension(std::string_view name, std::string_view extension);
std::string RemoveExtension(std::string_view name);
// In lower case, with its '.'.
std::string GetFileExtension(std::string_view name);
std::string WithBackslashes(std::string path);
// The files of a folder tree that have none of the extensions; `ListFiles` finds those that have one.
std::vector<std::filesystem::path> ListFilesExcept(const std::filesystem::path& folder,
                                                   const std::vector<std::string_view>& extensions);

// Puts a node at its parent's origin, unturned and unscaled.
void ResetTransform(Node& node);
void Attach(Node& node, Node& parent);
// Of every particle system from `node` down.
void SetParticleDuration(Node& node, float seconds);

// Notes the song to play next in `DataManager::PlaySong`.
void QuickPlay(int songId);

// A light disguise for a score in memory.
constexpr int CodeIntData(int score) { return score * 10 + 5; }
constexpr int DecodeIntData(int coded) { return (coded - 5) / 10; }

}  // namespace lanefall::inline core::GameUtility
