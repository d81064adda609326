/*
 * Ties game events to sound constants of Const, so the sound of an event is changed here and not
 * at each call. The aliases are fixed at compile time, hold no state and take the type of their
 * constant.
 */
#pragma once

#include "core/const.h"

// The sound effects by what they are played for, as in PlaySoundFx(Sound::kTap).
namespace lanefall::inline resources::Sound {

inline constexpr auto kTap = Const::sound_2001;
inline constexpr auto kBack = Const::sound_2002;  // and collecting
inline constexpr auto kReplay = Const::sound_2003;
inline constexpr auto kCloseDialog = Const::sound_2004;
inline constexpr auto kSongUnlocked = Const::sound_2005;
// The numbers go from 2005 to 2008 here, so an alias cannot be worked out by counting on from the
// one above.
inline constexpr auto kStar = Const::sound_2008;  // and a crown
inline constexpr auto kLost = Const::sound_2009;
inline constexpr auto kWon = Const::sound_2010;
inline constexpr auto kCoinsSpent = Const::sound_costsound;
inline constexpr auto kCoinsReceived = Const::sound_goldExplore;
inline constexpr auto kDeath = Const::sound_death;
inline constexpr auto kGoldTile = Const::sound_hitgold;
inline constexpr auto kGoldRain = Const::sound_goldStart;
inline constexpr auto kSpeedUp = Const::sound_usePropSpeed;
inline constexpr auto kHit = Const::sound_1101;
inline constexpr auto kCalibrationBeat = Const::sound_adjustMusic;
inline constexpr auto kOpponentFound = Const::sound_pk;
inline constexpr auto kCountDown = Const::sound_count;
inline constexpr auto kMatchStart = Const::sound_start;

}  // namespace lanefall::inline resources::Sound
