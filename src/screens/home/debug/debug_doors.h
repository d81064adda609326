#pragma once

#include <span>
#include <string>
#include <string_view>

// What the rows of the debug panel do. The panel is for the team, so its words are not translated.
namespace lanefall::inline screens {

// Below 100 a button, from 100 a button with a number, from 200 a drop-down list.
enum class DebugAttributeType {
  AutoMove = 0,
  AutoMoveWithClose = 1,
  AllUnlockThreeStar = 2,
  UnlockAllSkin = 3,
  ClearData = 4,
  AddCoin1000 = 5,
  ShowFrameRate = 6,
  AdDebug = 7,
  ChangeLanguage = 8,
  ShowLog = 9,
  ReloadConfig = 10,
  AdMax = 11,
  GreenBack = 13,
  GreenItem = 14,
  ShowLogLibrary = 15,
  Show_IpSongData = 16,
  LineMove = 17,
  ShowClickTime = 18,
  ShowItemMusicLine = 19,
  RemoveAdiTimes = 20,
  ShowNoIpMainWnd = 21,
  noafChannel = 22,
  AddCoinx = 100,
  AddStar = 101,
  SetFrameRate = 102,
  ChangeChannel = 103,
  AddTotalRevenue = 104,
  AddOnceRevenue = 105,
  PasueGameTime = 106,
  ModiMusicBase = 107,
  ChooseFestivals = 200,
};

// One row.
struct DebugDoorAttribute {
  DebugAttributeType type;
  // The type's name, which is also the row's node's.
  std::string_view name;
  std::string_view attrName;

  bool TakesNumber() const { return type >= DebugAttributeType::AddCoinx && !IsDropDown(); }
  bool IsDropDown() const { return type >= DebugAttributeType::ChooseFestivals; }
};

// In the panel's order.
std::span<const DebugDoorAttribute> DebugDoors();

// Does what a row says, with the text of its number field, and answers the line of help to show, if any. A
// number that does not parse, or that the game could not work with, changes nothing.
std::string RunDebugDoor(DebugAttributeType type, std::string_view number);

// The drop-down list of festivals. A choice holds from the next launch.
struct FestivalChoice {
  std::string_view label, help;
};
std::span<const FestivalChoice> FestivalChoices();

// The channel in use, every channel with its share, and the version.
std::string DebugStatusLine();

}  // namespace lanefall::inline screens
