/*
 * Takes a chosen song from its tables, or from an import, to a running round, and leads back to
 * the home screen when that fails. Both forms of LoadLevel end in Begin, which clears the screens
 * and fills in the round's data; the routine Load then fetches music and chart, waits for both,
 * and loads the scene. The flag startGame separates the two phases: while it is false,
 * BackToHomeScene may abandon the load. Begin stops any earlier routine first, so two loads do not
 * run side by side.
 */
#include "play/level/level_manager.h"

#include "analysis/import/diy_mgr.h"
#include "core/const.h"
#include "core/game_log.h"
#include "core/language/language_manager.h"
#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/album_data.h"
#include "core/tables/skin_data.h"
#include "core/tables/style_data.h"
#include "core/tables/table_parser.h"
#include "core/time/game_clock.h"
#include "economy/blind_box/daily_blind_box_mgr.h"
#include "economy/props/props_mgr.h"
#include "economy/skins/role_skin_mgr.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "platform/device.h"
#include "play/feedback/click_effect_handler.h"
#include "play/level/playable_chart.h"
#include "play/level/preload.h"
#include "play/pool/object_pooler.h"
#include "play/ports.h"
#include "play/round/game_logic.h"
#include "play/versus/pk_mgr.h"
#include "resources/asset_bundle_mgr.h"
#include "resources/audio_mgr.h"
#include "resources/resmgr_native.h"
#include "services/ads/native_sdk_manager.h"
#include "services/analytics/sdk_mgr.h"
#include "ui/root/ui_root.h"
#include "ui/window/ui_handler.h"

namespace lanefall::inline play {
namespace {

constexpr float kLoadTimeLimit = 90;
constexpr float kOfflineNoticeDelay = 1;
constexpr float kFailureToastSeconds = 2;
constexpr float kUnknownSongToastSeconds = 1;
// What the bar shows while the scene and its pools are built.
constexpr float kFetchedProgress = 0.9f;

constexpr auto kUnknownSong = "未配置的歌曲ID";
constexpr auto kUnknownScene = "错误场景";
constexpr auto kChartLoadFailed = "note文件加载失败";

bool IsPlayScene(std::string_view name) {
  return name == Const::Game01Scene || name == Const::Game02Scene || name == Const::Game03Scene;
}

// Picks one of the song's scenes at random. Null if it lists none or the table lacks the one
// picked, which Begin treats as a wrong scene.
SceneData* PickScene(const SongData& song) {
  return song.Scene.empty() ? nullptr
                            : SceneDataManager::Instance().GetItem(Shared<Random>().Pick(song.Scene));
}

// Writes null where the skin, its click effect or its style is missing, so nothing remains from
// the last round's skin. A round opens in the first of the skin's styles.
void WearSelectedSkin(GameDataMgr& round) {
  SkinData* skin = round.skinData = RoleSkinMgr::Instance().WornSkin();
  round.clickData = skin ? ClickEffectDataManager::Instance().GetItem(skin->ClickEffectId) : nullptr;
  const bool hasStyle = skin && !skin->BgId.empty();
  round.SetChangeData(hasStyle ? ChangeDataManager::Instance().GetItem(skin->BgId.front()) : nullptr);
}

}  // namespace

// What the fetches have reported so far. It lives in the frame of Load, and the callbacks write to
// it by reference, so they are tied to it as their owner.
struct LevelManager::Arrivals : Object {
  bool audio = false;
  bool chart = false;
  bool failed = false;
};

void LevelManager::LoadLevel(int songId) {
  GoInSearchPopWnd = Shared<Screens>().Exists(Screen::Search);
  isDIY = false;
  if (DailyBlindBoxMgr& box = DailyBlindBoxMgr::Instance(); box.IsPlayDailyBox()) box.StampBoxDay();

  SongData* song = SongDataManager::Instance().GetItem(songId);
  SongAlbumData* albumSong = SongAlbumDataManager::Instance().GetItem(songId);
  // The way back leads to the song's album when it was chosen there, when only albums hold it, and while the
  // player plays on in that album from a result.
  const bool fromAlbum =
      albumSong && (!song || Shared<Screens>().Exists(Screen::Album) || albumSong->AlbumType == albumId);
  // Only now may albumId change: the test above compares it with the song's album to tell whether
  // the player goes on in the same one. Zero stands for no album.
  albumId = fromAlbum ? albumSong->AlbumType : 0;
  // The song table goes before the album table. If neither knows the id this passes null, which
  // Begin reports.
  Begin(song ? song : albumSong);
}

void LevelManager::LoadLevel(SongData* diySongData) {
  // Returns before anything is changed, so a null song leaves the current state as it is.
  if (!diySongData) return;
  isDIY = true;
  albumId = 0;
  Begin(diySongData);
}

void LevelManager::Begin(SongData* song) {
  StopAllRoutines();
  // Has to be false before the checks below, or BackToHomeScene would return at once outside a
  // match.
  startGame = false;
  Screens& screens = Shared<Screens>();
  screens.Close(Screen::ImportSearch);
  // A pop-up over a result can start a song too.
  screens.Close(Screen::Result);
  screens.Close(Screen::MatchResult);
  screens.Hide(Screen::Home);
  screens.Hide(Screen::Search);
  // For an imported song the album screen is left as it is.
  if (!isDIY) screens.Close(Screen::Album);
  AudioMgr::Instance().StopBGMMusic();
  PKMgr::Instance().isWin = false;
  NativeSDKManager::Instance().mainWndPopCount = 0;

  if (!song) {
    UIRoot::Instance().ShowToast(kUnknownSong, kUnknownSongToastSeconds);
    return BackToHomeScene();
  }
  GameDataMgr& round = GameDataMgr::Instance();
  round.playSongData = song;
  round.sceneData = PickScene(*song);
  if (!round.sceneData || !IsPlayScene(round.sceneData->Name)) {
    GameLog::Error(kUnknownScene);
    return BackToHomeScene();
  }
  WearSelectedSkin(round);
  // Load takes the scene's name from here once the files have arrived.
  currentLevelName = round.sceneData->Name;
  StartRoutine(Load());
}

Routine LevelManager::Load() {
  const SongData& song = *GameDataMgr::Instance().playSongData;
  const bool inMatch = PKMgr::Instance().isPking;
  PropsMgr::Instance().ClearUseProp();
  Shared<Screens>().Open(inMatch ? Screen::Match : Screen::Loading);
  // Drops the tasks of an earlier load before Fetch asks for this song's files.
  ResmgrNative::Instance().ClearTask();

  Arrivals arrivals;
  Fetch(song, arrivals);
  // The device is asked only if MustBeOnline says so, and the answer is stored. Once a connection
  // has been seen, later loads skip the question while that answer stands.
  if (MustBeOnline() && (netWorkState_ = Shared<Device>().Network()) == Reachability::None) {
    co_await Seconds(kOfflineNoticeDelay);
    co_await GiveUp("internet_connecting_failed", UIRoot::GetMainCanvasV2Y() * 2 / 3);
    co_return;
  }

  // Looks once a frame whether both files are there. For an imported song Fetch has set both flags
  // already, so the loop is not entered.
  for (float waited = 0; !arrivals.audio || !arrivals.chart; waited += Shared<Clock>().DeltaTime()) {
    // A single failed file is enough to give up, since its flag would never be set. Without a
    // report of failure, the wait ends after 90 seconds.
    if (arrivals.failed || waited > kLoadTimeLimit) {
      // A full disk is no failure of the connection: trying again gives the same until room is made.
      co_await GiveUp(IsDamaged(song)   ? "song_damaged"
                      : LacksRoom(song) ? "disk_full"
                      : inMatch         ? "please_rematch"
                                        : "download_failed",
                      0);
      co_return;
    }
    co_await NextFrame();
  }
  // A chart that is there but cannot be played is damaged: fetching it again would give the same.
  if (!TakeChart(song)) {
    co_await GiveUp("song_damaged", 0);
    co_return;
  }
  if (inMatch) PKMgr::Instance().GetTotalAIScore();

  // From here on BackToHomeScene does nothing outside a match, so the failure branch below has to
  // clear the flag before calling it.
  startGame = true;
  Shared<Screens>().ShowLoadProgress(kFetchedProgress);
  // Gives the bar a frame to show its new value before the scene is loaded in one call.
  co_await NextFrame();
  if (Shared<World>().LoadScene(currentLevelName)) {
    OnSceneLoaded();
  } else {
    startGame = false;
    BackToHomeScene();
  }
}

// Starts the fetches and returns without waiting; the results come through the flags of
// `arrivals`.
void LevelManager::Fetch(const SongData& song, Arrivals& arrivals) {
  if (isDIY) {
    DIYMgr::Instance().PreLoadDIY();
    AudioMgr::Instance().PreLoadDIY(DIYMgr::Instance().audioDIY);
    // Marks only that there is nothing to wait for. Whether the imported chart can be read is
    // found out in TakeChart.
    arrivals.audio = arrivals.chart = true;
    return;
  }
  SdkMgr::SendShuShuEvent(Event_DataType::aws_request);
  AudioMgr::Instance().PreLoadAudioClip(song, Owned(&arrivals, [&arrivals] { arrivals.audio = true; }),
                                        Owned(&arrivals, [&arrivals] { arrivals.failed = true; }));
  // The path is captured by value because the callback can run after this function has returned.
  const auto onChart = [&arrivals, path = Const::GetNotePath(song.Note)](const std::string* text) {
    if (!text) GameLog::FileError(path, kChartLoadFailed);
    (text ? arrivals.chart : arrivals.failed) = true;
  };
  ResourceManager::Instance().LoadText(Const::GetNotePath(song.Note), Owned(&arrivals, onChart));
}

// A file of the package that cannot be read, which no retry mends.
bool LevelManager::IsDamaged(const SongData& song) {
  ResmgrNative& files = ResmgrNative::Instance();
  // One damaged file of the two is enough. Imported songs do not come from this resource group, so
  // they are not looked up.
  return !isDIY && (files.IsDamaged(Const::RES_GROUP_RES, Const::GetNotePath(song.Note)) ||
                    files.IsDamaged(Const::RES_GROUP_RES, Const::GetSongPath(song.File)));
}

bool LevelManager::LacksRoom(const SongData& song) {
  ResmgrNative& files = ResmgrNative::Instance();
  return !isDIY && (files.LacksRoom(Const::RES_GROUP_RES, Const::GetNotePath(song.Note)) ||
                    files.LacksRoom(Const::RES_GROUP_RES, Const::GetSongPath(song.File)));
}

// Only the very first run may play offline.
bool LevelManager::MustBeOnline() {
  // A connection noted earlier also settles the matter, without asking the device again.
  if (netWorkState_ != Reachability::None || Launch::Instance().isFirst) return false;
  // Without a recorded first launch the value is 0, which counts as not having to be online.
  return RecordDataMgr::Instance().SecondsSinceFirstLaunch().value_or(0) > 0;
}

// The song is in the player by now, and its length bounds the chart.
bool LevelManager::TakeChart(const SongData& song) {
  const double length = AudioMgr::Instance().GetMusicLength();
  std::vector<NoteData> chart;
  if (isDIY) {
    const std::string* text = DIYMgr::Instance().LoadDIY(song.Note);
    // A missing text and one that does not parse both give no rows, and end in the same log entry.
    if (const auto rows = text ? TableParser::ParseValue<NoteData>(*text) : std::nullopt) {
      chart = PlayableChart(*rows, length, song.Note);
    } else {
      GameLog::FileError(song.Note, "the chart of this imported song cannot be read");
    }
  } else if (const auto* rows = NoteDataManager::Instance().Load(Const::GetNotePath(song.Note))) {
    chart = PlayableChart(*rows, length, Const::GetNotePath(song.Note));
  }
  // Covers a chart that could not be read as well as one with no playable notes left. The round's
  // earlier notes stay untouched in that case.
  if (chart.empty()) return false;
  GameDataMgr::Instance().songNoteData = std::move(chart);
  return true;
}

void LevelManager::OnSceneLoaded() {
  // Before the round's own windows set theirs.
  GameClock::Instance().ClearAllClock();
  PreloadGameAssets();
  // GoldRain plans its rows only if it finds this queue filled when it is created, so the tiles
  // are made before the round starts.
  goldQueue = PreloadGoldRain();
  Shared<Screens>().ShowLoadProgress(1);
  GameLogic::Instance().GameStart();
  // The callback is taken out before it is called, so it runs for one level only, and a new one
  // that it sets is not lost.
  if (const auto onLoaded = std::exchange(OnLevelLoaded, {})) onLoaded();
}

Routine LevelManager::GiveUp(const char* textKey, float offsetY) {
  UIRoot::Instance().ShowToast(LanguageManager::GetValidatedString(textKey), kFailureToastSeconds, offsetY);
  // Stays on the loading screen for as long as the toast is shown.
  co_await Seconds(kFailureToastSeconds);
  // Every caller gives up before startGame is set, so the way home is open. The call stops all
  // routines, so any further step of giving up belongs before it.
  BackToHomeScene();
}

void LevelManager::BackToHomeScene() {
  // A round that has started is not thrown out by a late call. A match may still be left this way.
  if (startGame && !PKMgr::Instance().isPking) return;

  // Ends a load that is still waiting, so that it cannot open the scene after the home screen is
  // back.
  StopAllRoutines();
  PropsMgr::Instance().ClearUseProp();
  DailyBlindBoxMgr::Instance().SetIsPlayDailyBox(false);
  UIHandler::Instance().levelToMain = true;
  ClickEffectHandler::SetShowClickEffect(true);
  currentLevelName.clear();
  AssetBundleMgr::Instance().DestoryAssetBundle(AssetBundleType::GameBg);
  AssetBundleMgr::Instance().DestoryAssetBundle(AssetBundleType::Atlas, Const::UIFont);
  GameClock::Instance().ClearAllClock();
  // Files still being fetched for the abandoned song are no longer wanted.
  ResmgrNative::Instance().ClearTask();

  Screens& screens = Shared<Screens>();
  screens.Hide(Screen::Loading);
  screens.Close(Screen::Match);
  // Opened last, when the loading and match screens are out of the way.
  screens.Open(Screen::Home);
}

// Clears what the finished level leaves behind, then runs the step that was waiting for it.
void LevelManager::UnloadLoadedLevel() {
  ClickEffectHandler::SetShowClickEffect(true);
  ObjectPooler::Instance().Reset();
  // The next round may wear another skin, and a background is large.
  AssetBundleMgr::Instance().DestoryAssetBundle(AssetBundleType::GameBg);
  // Runs after the clean-up, so a level started from here does not have its own pools reset.
  // Emptying the callback first makes it run once.
  if (const auto next = std::exchange(OnLevelUnloadFinish, {})) next();
}

}  // namespace lanefall::inline play
