#pragma once

// The numbers of the config entries, the rows of content/tables/GlobalData.tsv. Read them with `ConfigValue`
// and its kin (global_data.h). A few serve two features, and so have two names.
namespace lanefall::inline core::ConfigEntry {

// The play field. Heights are fractions of the canvas height, unless said otherwise.
inline constexpr int kTouchLineHeight = 2;
inline constexpr int kPerfectDistance = 4;
inline constexpr int kPassLineOffset = 5;  // in tile lengths
inline constexpr int kMovingLineTop = 6;
inline constexpr int kMovingLineBottom = 30;
inline constexpr int kRollbackSeconds = 7;
inline constexpr int kLeadInSeconds = 8;
inline constexpr int kPressEffectHeight = 9;
inline constexpr int kStartTileHeight = 10;
inline constexpr int kDefaultMusicOffset = 12;  // in tap-tile lengths
inline constexpr int kTurnLift = 12;            // turns are drawn twice this many tap-tile lengths higher
inline constexpr int kAutoPlayPressPoint = 13;  // in tap-tile lengths
inline constexpr int kExtraHitArea = 15;        // in tap-tile lengths
inline constexpr int kTurningHitMargin = 44;    // in tile widths
inline constexpr int kVibrationGapSeconds = 21;

// The presets of the timing sensitivity; the medium one is the default.
inline constexpr int kSensitivityLow = 22;
inline constexpr int kSensitivityMedium = 3;
inline constexpr int kSensitivityHigh = 23;

// The revive offer.
inline constexpr int kReviveSeconds = 14;
// how far its bar slides when the missed row is low, or high
inline constexpr int kReviveBarSlideLowRow = 16;
inline constexpr int kReviveBarSlideHighRow = 17;
inline constexpr int kReviveBarSeconds = 18;

// The gold rain.
inline constexpr int kGoldRainTiles = 20;
inline constexpr int kGoldFallSpeed = 48;  // canvas heights a second
inline constexpr int kCoinsPerGoldTile = 92;

// Skins, by id.
inline constexpr int kDefaultSkin = 19;
inline constexpr int kDefaultClickEffect = 28;
inline constexpr int kGiftSkin = 45;
inline constexpr int kGiftSkinJapan = 71;

// Imported songs and their generated charts.
inline constexpr int kChartHoldChance = 22;
inline constexpr int kChartSpeedFactorA = 23;
inline constexpr int kChartSpeedFactorB = 24;
inline constexpr int kImportedSongReward = 25;
inline constexpr int kChartDoubleChance = 26;
inline constexpr int kImportedSongDifficulty = 32;  // a tenth of it

// Head-to-head, tier 1 and tier 2. All but the fees are lists.
inline constexpr int kPkFee1 = 33;
inline constexpr int kPkFee2 = 34;
inline constexpr int kPkSongs1 = 35;
inline constexpr int kPkSongs2 = 36;
// by the opponent's level: per cent of the song that it is sure to last
inline constexpr int kPkFailProgress1 = 38;
inline constexpr int kPkFailProgress2 = 42;
inline constexpr int kPkGreatChance1 = 39;  // by level: per cent of its hits that fall short of perfect
inline constexpr int kPkGreatChance2 = 43;

// Coins and the blind box.
inline constexpr int kShortfallAdCoins = 37;
inline constexpr int kDailyAdCoins = 74;
inline constexpr int kBlindBoxSongs = 46;  // a list
inline constexpr int kDoubleCoinMinutes = 47;

// The daily period in which locked songs are free.
inline constexpr int kFreePeriodInIpRegion = 107;  // 1 is on
inline constexpr int kFreePeriodMinutes = 108;
inline constexpr int kFreePeriodVisitsOldPlayer = 109;
inline constexpr int kFreePeriodVisitsNewPlayer = 110;

// Ads.
inline constexpr int kNativeAdShowArgument = 93;
inline constexpr int kNativeAdGapSeconds = 94;
inline constexpr int kInterstitialGapSeconds = 95;
inline constexpr int kInterstitialGapSecondsRussia = 96;
inline constexpr int kNativeOnlyPriceRace = 99;  // 0 lets mediation ads join the race

inline constexpr int kArabicCountries = 32;  // a list

}  // namespace lanefall::inline core::ConfigEntry
