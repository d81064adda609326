/*
 * Collects compile-time numbers, colours and names for the interface, which can be used in
 * constant expressions and cost nothing to read. The exception is the rotation sensitivity at the
 * end, which is a player's setting read from storage at run time and therefore needs function
 * calls.
 */
#pragma once

#include "engine/base/math.h"

// Reference sizes, colours and timings of the interface.
namespace lanefall::inline core::ConstantData {

// A portrait layout of 9 to 16; code that scales by these two relies on that ratio.
inline constexpr int Width = 1080;
inline constexpr int Height = 1920;
inline constexpr int Frame_Setting = 60;
inline constexpr int firstSongId = 1001;

// Seconds.
inline constexpr float UI_Fade_Time = 1;
inline constexpr float Settlement_Star_Interval = 0.4f;
inline constexpr float WaitAttackAnimTime = 0.18f;

inline constexpr Color YellowBtn = Color::FromHex(0xFDD100);
inline constexpr Color PurpleBtn = Color::FromHex(0xFD4CA6);
inline constexpr Color BlueBtn = Color::FromHex(0x28D9FF);
inline constexpr Color EasyColor = Color::FromHex(0x00B4FF);
inline constexpr Color HardColor = Color::FromHex(0xBA00FF);
inline constexpr Color ExpertColor = Color::FromHex(0xFF3151);
inline constexpr Color ChallengeColor = Color::FromHex(0xFFCDFF);

inline constexpr int gameSpeed = 15;
inline constexpr int Vibrate_Time_Fierce = 45;
inline constexpr int ScoreToAddDiamondView = 2000;
inline constexpr int AddDiamondNumView = 10;
inline constexpr int MaxDailyRewardNum = 7;
inline constexpr int MaxPopWndCount = 2;
// These belong together: 4 colours of height 128 make the 512 of colorHeight, and UVRatio is one
// colour's share, 128 / 512 = 0.25. Change one and the others have to follow, since none is
// computed from another.
inline constexpr int colorNum = 4;
inline constexpr int colorHeightOne = 128;
inline constexpr int colorHeight = 512;
inline constexpr int areaOffsetR = 8;
inline constexpr int areaOffsetL = 8;
inline constexpr float UVRatio = 0.25f;

inline constexpr auto Settlement_Star_Sound = "settlement_star";
inline constexpr auto Ring_Hit_Sound = "hit";
inline constexpr auto Tap_MainMenu_Sound = "tap_mainmenu";
inline constexpr auto Add_Diamond_Sound = "add_diamond";
inline constexpr auto Tap_Normal_Sound = "tap_normal";
inline constexpr auto Diamond_Unlock_Sound = "diamond_unlock";
inline constexpr auto Level_Up_Sound = "upgrade";
inline constexpr auto Revive_Count_Sound = "count";
inline constexpr auto cheer = "cheer";
inline constexpr auto SettlementFailed = "SettlementFailed";

inline constexpr auto ClothIconFolder = "HumanSkin/ClothIcon/";
inline constexpr auto SwordIconFolder = "HumanSkin/SwordIcon/";
inline constexpr auto SkateIconFolder = "HumanSkin/SkateIcon/";
// Unlike the icon folders above, these two have no closing slash, so whoever appends a name has to
// add it.
inline constexpr auto SkateFolder = "Skate";
inline constexpr auto SwordFolder = "Sword";

// The stored rotation sensitivity.
float RoateRate();
// Stores the rate as given, with no limit on its range.
void SetRoateRate(float rate);

}  // namespace lanefall::inline core::ConstantData
