#pragma once

// The names of everything in the player's save. Their spellings, slips included, are in saved games and must
// not change.
//
// A record is an int unless noted. An "item" has a value for each id and a "day" one for each calendar day
// (see record_store.h); a "date" is a text in the form of `EnUs::DateTime`. Those marked "direct" are kept in
// Shared<Preferences>() without passing through `RecordDataMgr`.
namespace lanefall::inline core::RecordKey {

// Totals.
inline constexpr auto kCoin = "Coin";
inline constexpr auto kStar = "Star";
inline constexpr auto kCrown = "Crown";
inline constexpr auto kGamePlayStatistics = "GamePlayStatistics";  // rounds that reached a result
inline constexpr auto kGetRewardStarNum = "GetRewardStarNum";  // item, by a milestone's stars: 1 once granted

// The first launch and its guides. Each flag is 1 once the thing has happened.
inline constexpr auto kUserType = "UserType";
inline constexpr auto kFirstLoginDay = "FirstLoginDay";       // date
inline constexpr auto kFirstPlayTime = "FirstPlayTime1Flag";  // direct date
inline constexpr auto kIsGuideFinish = "IsGuideFinish";
inline constexpr auto kIsPlayFirstGame = "IsPlayFirstGame";
inline constexpr auto kIsPressStartGame = "IsPressStartGame";
inline constexpr auto kIsFirstDeath = "IsFirstDeath";
inline constexpr auto kHasShowGuideWnd = "HasShowGuideWnd";
inline constexpr auto kHasShowTurningGuideWnd = "HasShowTurningGuideWnd";
inline constexpr auto kTipsForEndless = "TipsForEndless";
inline constexpr auto kAutoOpenShop = "AutoOpenShop";

// Songs: items by song id.
inline constexpr auto kSongBestScore = "SongBestScore";
inline constexpr auto kSongStarList = "SongStarList";
inline constexpr auto kSongCrownList = "SongCrownList";
inline constexpr auto kUnlockSongList = "UnlockSongList";
inline constexpr auto kCollectSongList = "CollectSongList";  // 1 for a favourite
inline constexpr auto kSongListMode = "SongListMode";        // a `GameMode`
inline constexpr auto kPlayList = "playList_";               // 1 once it has reached a result

// Places in lists.
inline constexpr auto kLastGameMusic = "LastGameMusic";  // song id
inline constexpr auto kResultRecommendList = "ResultRecommendList";
inline constexpr auto kHotRecommondSort = "HotRecommondSort";  // followed by the application's version
inline constexpr auto kFirstRecordAlbumDrag = "firstRecordAlbumDrag";  // item, by tag
inline constexpr auto kLastOpenCD = "LastOpenCD";                      // item date, by tag
inline constexpr auto kNoticePoint = "NoticePoint";  // day, followed by "_" and the kind of dot

// Skins and click effects.
inline constexpr auto kSelectedRoleSkin = "SelectedRoleSkin";
inline constexpr auto kSelectedEffectSkin = "SelectedEffectSkin";
inline constexpr auto kUnlockRoleSkinList = "UnlockRoleSkinList";      // item
inline constexpr auto kUnlockEffectSkinList = "UnlockEffectSkinList";  // item
inline constexpr auto kDailyTryEffectCount = "DailyTryEffectCount";    // day
inline constexpr auto kGiveFreeSkin = "GiveFreeSkin";
inline constexpr auto kUseDiyTex = "UseDiyTex";          // 1 while the player's own picture is the background
inline constexpr auto kUseDiyTexPath = "UseDiyTexPath";  // text

// Props.
inline constexpr auto kGetPropsItemList = "GetPropsItemList";    // item: how many are owned
inline constexpr auto kGivePropsItemList = "GivePropsItemList";  // item: the free ones were given
inline constexpr auto kPropShowGuide = "PropShowGuide";
inline constexpr auto kPropShopGuide = "PropShopGuide";  // item

// Settings. The first four store 0 for on, so that they are on until changed.
inline constexpr auto kSettingVibrate = "Setting_Vibrate";
inline constexpr auto kSettingSoundEffect = "Setting_SoundEffect";
inline constexpr auto kSettingCameraShake = "Setting_CameraShake";
inline constexpr auto kSettingVisualEffect = "Setting_VisualEffect";
inline constexpr auto kLineMoveSwitch = "lineMoveSwtich";        // 1 for on
inline constexpr auto kMusicAdjustOffset = "MusicAdjustOffset";  // float
inline constexpr auto kIsAdjustMusicOffset = "IsAdjustMusicOffset";
inline constexpr auto kSensitiveSetting = "SensiciveSetting";   // float
inline constexpr auto kRTCameraParm = "RTCameraParm";           // per cent
inline constexpr auto kRotateSensitive = "RotateSensitive";     // direct float
inline constexpr auto kUsedLanguage = "UsedLanguage_DataName";  // direct text
inline constexpr auto kLanguage = "Language";                   // direct text

// The revive offer.
inline constexpr auto kReviveWill = "ReviveWill";
inline constexpr auto kNoClickReviveCount = "NoClickReviveCount";
inline constexpr auto kClickReviveCount = "ClickReviveCount";

// Asking for a rating.
inline constexpr auto kIsGoRateUs = "IsGoRateUs";
inline constexpr auto kStartGameForRateCount = "StartGameForRateCount";
inline constexpr auto kRateTodayCount = "RateTodayCount";  // day: prompts still allowed
inline constexpr auto kStartGameGetFullStarCount =
    "StartGameGetFullStarCount";  // day: rounds with a star since the launch

// The blind box.
inline constexpr auto kHasSongRandom = "HasSongRandom";                // day text: song ids separated by '/'
inline constexpr auto kDailyHighScore = "DailyHighScore";              // day, followed by the song id
inline constexpr auto kDailySongStar = "dailySongStar";                // day, followed by the song id
inline constexpr auto kIsPlayFreeDailySong = "isPlayFreeDailySong";    // day
inline constexpr auto kIsGiveDailyBoxReward = "isGiveDailyBoxReward";  // day
inline constexpr auto kDailyBlindBoxPopCount = "DailyBlindBoxPopCount";  // day
inline constexpr auto kDailyBlindBoxStartTime =
    "DailyBlindBoxStartTime";                              // text: the day of the box being played
inline constexpr auto kDailyFinalTime = "dailyFinalTime";  // date: when the double-coin period began

// Other daily offers.
inline constexpr auto kDailyAdGetCoin = "DailyAdGetCoin";                          // day
inline constexpr auto kDailyEnterPrepareWndCount = "DailyEnterPrepareWndCount";    // day
inline constexpr auto kDailyUsedLimitTimeFree = "DailyUsedLimitTimeFree";          // day
inline constexpr auto kDailyLimitTimeFreeIsStart = "DailyLimitTimeFreeIsStart";    // day
inline constexpr auto kDailyLimitTimeFreeSongTime = "DailyLimitTimeFreeSongTime";  // direct date
inline constexpr auto kDailyFreeSongTime = "DailyFreeSongTime";                    // direct date
inline constexpr auto kDailyFreeSongID = "DailyFreeSongID";  // direct, as are the next four
inline constexpr auto kDailyFreeSongID2 = "DailyFreeSongID2";
inline constexpr auto kLastDayDailyFreeSongID = "LastDayDailyFreeSongID";
inline constexpr auto kLastDayDailyFreeSongID2 = "LastDayDailyFreeSongID2";
inline constexpr auto kDailyFreeSongIsPlayed = "DailyFreeSongIsPlayed_";  // followed by the song id
inline constexpr auto kIsDailyFreeSongSuffix = "_isDailyFreeSong";        // direct, after the song id

// Imported songs.
inline constexpr auto kDIYIdList = "DIYIdList";      // text: ids separated by '_'
inline constexpr auto kDIYDataList = "DIYDataList";  // item text
inline constexpr auto kDIYAddMusicFlag = "DIYAddMusicFlag";

// Head-to-head.
inline constexpr auto kTotalPkCount = "TotalPkCount";
inline constexpr auto kTotalPkWinCount = "totalPkWinCount";
inline constexpr auto kPkAIWinCount = "pkAIWinCount";
inline constexpr auto kPkAILevel = "pkAILevel";
inline constexpr auto kPkHeadIcon = "pkHeadIcon";  // text

// Ads and their revenue.
inline constexpr auto kADIDailyCount = "ADIDailyCount";  // day: interstitials shown
inline constexpr auto kADVDailyCount = "ADVDailyCount";  // day: rewarded ads shown
inline constexpr auto kPrepareAdiCount = "PrepareAdiCount";
inline constexpr auto kPrepareAdiTime = "PrepareAdiTime";              // date of the last full-screen ad
inline constexpr auto kNativeNormalCdRecord = "NativeNoramlCdRecord";  // date of the last native ad
inline constexpr auto kEcpmReport = "EcpmReport";                      // day text
inline constexpr auto kAdPlayerRevenue = "AdPlayerRevenue";            // day text
inline constexpr auto kRevenueStepsSent = "TJ_Sent";  // day int: a bit for each step of the report sent today
inline constexpr auto kTotalAdsRevenueFlag = "Total_Ads_RevenueFlag";  // revenue, as are the next two
inline constexpr auto kTotalAdsRevenueFlag1 = "Total_Ads_RevenueFlag1";
inline constexpr auto kTotalAdsRevenueFlag2 = "Total_Ads_RevenueFlag2";
inline constexpr auto kRevenueThresholds = "Vozezu_Json_Data";  // direct text
inline constexpr auto kAttRequestDay = "Att_Request_Day";       // direct

// Reminders.
// Items by hour (12, 19). The fire time is that of the one last scheduled, until it is known delivered or
// lost; a save of an earlier version holds it with no id. The day record has a bit for each delivered.
inline constexpr auto kReminderFireTime = "ReminderFireTime";    // item date
inline constexpr auto kReminderId = "ReminderId";                // item text: the phone's id of that one
inline constexpr auto kReminderDelivered = "ReminderDelivered";  // day int: 1 the noon one, 2 the evening's

// Counters of the analytics.
inline constexpr auto kRewardedNumber = "rv_";  // the next numbered event, from 1, as are the next two
inline constexpr auto kInterstitialNumber = "is_";
inline constexpr auto kPlayNumber = "play_";
inline constexpr auto kEnterPrepareCount = "EnterPrepareCount";  // direct, as are the next four
inline constexpr auto kEnterSettlementCount = "EnterSettlementCount";
inline constexpr auto kEventFirstPlay = "EventFirstPlay";
inline constexpr auto kEventFirstShowAdiSuccess = "EventFirstShowAdiSuccess";
inline constexpr auto kFirstShowAdvSuccess = "FirstShowAdvSuccess";

// Region and channel: texts, but for the memory tier.
inline constexpr auto kGamePlayCountry = "GamePlayCountry";
inline constexpr auto kGameSIMCountry = "GameSIMCountry";
inline constexpr auto kCountryCodeByIp = "CountryCodeByIp";
inline constexpr auto kAfStatus = "AfStatus";
inline constexpr auto kAfChannelName = "AfChannelName";
inline constexpr auto kAfRamReport = "AfRamReport";
inline constexpr auto kGameChannel = "GameChanne l.0.3";
inline constexpr auto kChannelPickVersion =
    "GetDefaultNewTime";                             // the application's version when the channel was picked
inline constexpr auto kChannelData = "ChannelData";  // fingerprints of the channel table
inline constexpr auto kLastChannelData = "LastChannelData";

// The debug panel.
inline constexpr auto kShowIpSongDataDebugDoor = "ShowIpSongDataDebugDoor";  // a `RegionOverride`
inline constexpr auto kChooseFestival = "ChooseDetival";                     // a `FestivalsType` plus 1
inline constexpr auto kShowNoIpMainWnd = "ShowNoIpMainWnd";
inline constexpr auto kDebugLine = "debugLine";
inline constexpr auto kShowSongClickTime = "ShowSongClickTime";
inline constexpr auto kShowPathItemDebugLine = "ShowPathItemDebugLine";
inline constexpr auto kAfChannelSwitch = "AfChannelSwitch";  // text
inline constexpr auto kPauseGameTime = "PauseGameTime";      // float

}  // namespace lanefall::inline core::RecordKey
