/*
 * Holds the fixed names by which code refers to scenes, pages, effects, sounds and resource
 * groups, with helpers that build content paths from them. The text constants are plain character
 * pointers, so comparing two of them with == compares addresses; convert one side to
 * std::string_view to compare the text. The values have to match the content letter for letter,
 * unusual spellings included, so renaming one means renaming its counterpart too. One entry is not
 * constant: the table of revenue thresholds, which is shared and can be changed.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

// The names that the code and the content share.
namespace lanefall::inline core::Const {

inline constexpr auto AppVersion = "1.0.0";

// Resource groups and their version files.
inline constexpr auto RES_VER = "-182";
// The suffix of RES_VER is written out again here and in the config and game groups, not derived
// from it, so a new version means editing all of them. MissingFromPackage refuses to start the
// game when the package has no file of this name.
inline constexpr auto FILE_VERSION = "allver-182.ver.txt";
inline constexpr auto RES_GROUP_CONFIG = "config-182";
inline constexpr auto RES_GROUP_RES = "resources";
inline constexpr auto RES_GROUP = "game-182";
inline constexpr auto RES_GROUP1 = "music";

// Folders and files.
inline constexpr auto AssetDirname = "StreamingAssets";
// The four folder names below are joined to a bare name by the Get...Path functions, which add the
// slash, so none of them ends in one.
inline constexpr auto ResTables = "tables";
inline constexpr auto SongPath = "Songs";
inline constexpr auto NotePath = "Notes";
inline constexpr auto ImagePath = "Images";

// Takes the name without folder or extension: "abc" gives "tables/abc.txt". The song, note and
// image versions work alike, with .mp3, .txt and .jpg. None of them checks that the file exists.
std::string GetTablePath(std::string_view name);
std::string GetSongPath(std::string_view name);
std::string GetNotePath(std::string_view name);
std::string GetImagePath(std::string_view name);
// A fixed path, outside the tables folder, so GetTablePath cannot produce it.
std::string GetLanguagePath();

// Scenes.
inline constexpr auto HomeScene = "Home";
inline constexpr auto Game01Scene = "Game01";
inline constexpr auto Game02Scene = "Game02";
inline constexpr auto Game03Scene = "Game03";

// Pages.
inline constexpr auto MainPage = "MainWnd";
inline constexpr auto ShopPage = "ShopPage";
inline constexpr auto SettingPage = "SettingPage";
inline constexpr auto PausePage = "PausePage";
inline constexpr auto ParePage = "ParePage";
inline constexpr auto PlayGamePage = "PlayGamePage";
inline constexpr auto LanguagePage = "LanguagePage";
inline constexpr auto AboutUsPage = "AboutUsPage";

// Effects.
inline constexpr auto effect_TouchLine = "1000";
// The effect names are numbers kept as text, and they have gaps: 1007 and 1009, for example, have
// no constant here.
inline constexpr auto effect_BGCricle = "1001";
inline constexpr auto effect_BGLine = "1002";
inline constexpr auto effect_clickEffect = "1003";
inline constexpr auto effect_mainWnd1 = "1004";
inline constexpr auto effect_UIPerfect = "1005";
inline constexpr auto effect_LongPress = "1006";
inline constexpr auto effect_mainWnd2 = "1008";
inline constexpr auto effect_mainWnd3 = "1010";
inline constexpr auto effect_uiStarPS = "1011";
inline constexpr auto effect_mainWnd4 = "1026";
inline constexpr auto effect_mainWnd5 = "1030";
inline constexpr auto effect_mainWnd6 = "1031";

// Atlases, sprites and pooled objects.
inline constexpr auto SongImage = "SongImage";
inline constexpr auto SkinImage = "SkinImage";
inline constexpr auto UIFont = "UIFont";
inline constexpr auto PlayingSprite = "PlayingSprite";
inline constexpr auto MainUIBG = "MainUIBG";
// The value differs from the constant's name, so search for both when tracing its use.
inline constexpr auto PlayingSpriteWhite = "trueColor";
inline constexpr auto gameItem = "GameItem";
inline constexpr auto gameTouchLine = "GameTouch";
inline constexpr auto gameDeathItem = "GameDeathItem";
inline constexpr auto gameStart = "GameStart";
inline constexpr auto gameItemGold = "GameItemGold";

// Sound effects.
inline constexpr auto sound_1101 = "sound_1101";
inline constexpr auto sound_2001 = "sound_2001";
inline constexpr auto sound_2002 = "sound_2002";
inline constexpr auto sound_2003 = "sound_2003";
inline constexpr auto sound_2004 = "sound_2004";
inline constexpr auto sound_2005 = "sound_2005";
inline constexpr auto sound_2008 = "sound_2008";
inline constexpr auto sound_2009 = "sound_2009";
inline constexpr auto sound_2010 = "sound_2010";
inline constexpr auto sound_death = "death";
inline constexpr auto sound_hitgold = "hitgold";
inline constexpr auto sound_goldStart = "bounstime";
inline constexpr auto sound_goldExplore = "gift_coin";
inline constexpr auto sound_adjustMusic = "MusicAdjustment";
inline constexpr auto sound_usePropSpeed = "sprintsound";
inline constexpr auto sound_costsound = "costsound";
inline constexpr auto sound_pk = "sound_pk";
inline constexpr auto sound_count = "sound_count";
inline constexpr auto sound_start = "sound_start";

// Test channels.
inline constexpr auto defaultChannel = "default";
inline constexpr auto defaultNewChannel = "defaultnew";
inline constexpr auto reviveCDChannel = "reviveCD";
inline constexpr auto toolChannel = "tool2";
inline constexpr auto songdataChannel = "songdata168";

inline constexpr Color RedColor = Color::FromHex(0xFF5353);
// Also the name of the placeholder cover.
inline constexpr auto ZeroStr = "0";
inline constexpr auto JpCountryCode = "JP";
// In seconds.
inline constexpr float nativeWaitTime = 20;

// The five steps of a day's ad revenue in dollars, by country. The ad adapter replaces the
// built-in ones with those it downloads.
using RevenueThresholds = std::map<std::string, std::vector<double>>;
// Returns the shared map itself, so a change is seen by every later caller. Built in are only US,
// VN and RU; look a country up with find, since operator[] would add an empty list for an unknown
// one. The built-in steps are floats widened to double: 0.1f becomes about 0.1000000015, so a
// total computed as the double 0.1 is still below that step, while one rounded to float first is
// equal to it.
RevenueThresholds& AdLTV_OneDay_Top_Dic();

}  // namespace lanefall::inline core::Const
