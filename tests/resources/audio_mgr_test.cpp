/*
 * Runs the audio manager against a test server, a sound archive and a packaged song, and checks
 * which copy is played and what happens when one is slow, broken or gone. SetUp lays out the
 * sources before it starts, and a case that publishes something new starts again to have it
 * noticed. The songs are silent, so their length tells the copies apart: 20 seconds for the usual
 * one, 5 for a changed one.
 */
#include "resources/audio_mgr.h"

#include <zip.h>

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "engine/base/clock.h"
#include "engine/base/problems.h"
#include "resources/site_test.h"
#include "support/mp3.h"

namespace lanefall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AudioChannels : public SiteTest {
 protected:
  void SetUp() override {
    // ba ends in a, and D is later asked for as d, so a lookup by suffix or by exact case would
    // fail.
    PackSounds("fx", {"a.mp3", "ba.mp3", "c.mp3", "D.mp3"});
    // A song is served from the archive by its whole name, and 1004 is not 11004.
    PackSounds("songs", {{"1003.mp3", mp3}, {"11004.mp3", SilentMp3(2)}});
    Ship(1, {{kTable, "shipped"}}, {{"Songs/1004.mp3", mp3}});
    PublishResources({{"Songs/1001.mp3", mp3}, {"Songs/1002.mp3", mp3}});
    ASSERT_TRUE(Start());
  }

  void PackSounds(const char* archive, std::initializer_list<const char*> names) {
    std::vector<std::pair<std::string, std::string>> sounds;
    for (const char* name : names) sounds.emplace_back(name, mp3);
    PackSounds(archive, sounds);
  }
  // libzip reads the buffers when the archive is closed and does not copy them, so sounds has to
  // outlive zip_close.
  void PackSounds(const char* archive, const std::vector<std::pair<std::string, std::string>>& sounds) {
    create_directories(settings.package / "AssetBundle");
    zip_t* file = zip_open((settings.package / "AssetBundle" / archive).c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : sounds)
      zip_file_add(file, name.c_str(), zip_source_buffer(file, bytes.data(), bytes.size(), 0), 0);
    zip_close(file);
  }

  static SongData Song(int id) {
    return {.SongId = id, .Name = fmt::format("Song {}", id), .File = std::to_string(id)};
  }
  static AudioMgr& Mgr() { return AudioMgr::Instance(); }

  // Turns the two callbacks into one awaited answer: true when the clip is ready, false when it
  // failed.
  bool Preload(const SongData& song) {
    return Await<bool>([&](auto answer) {
      Mgr().PreLoadAudioClip(
          song, [answer]() mutable { answer(true); }, [answer]() mutable { answer(false); });
    });
  }
  // Waits until nothing is busy and the queue has neither waiting tasks nor runners, so late
  // arrivals have had their turn. A failed assertion leaves this helper alone, not the test that
  // called it.
  void FinishLoads() {
    ASSERT_TRUE(StepUntil([] {
      return !BusyScope::Any() && ResmgrNative::Instance().queue.TaskCount() == 0 &&
             ResmgrNative::Instance().queue.RunnerCount() == 0;
    }));
  }
  // Names come in the order of the players, not in the order of play, so a replaced effect shows
  // by its position.
  static std::vector<std::string> PlayingEffects() {
    std::vector<std::string> names;
    for (const AudioPlayer* player : {&Mgr().audioFxPlayer, &Mgr().audioFxPlayer1, &Mgr().audioFxPlayer2}) {
      if (player->IsPlaying()) names.push_back(player->Clip()->Name());
    }
    return names;
  }

  const std::string mp3 = SilentMp3(20);
  SongData first = Song(1001);
  SongData second = Song(1002);
};

TEST_F(AudioChannels, SongsLoadFromTheServerTheArchiveAndThePackageAndSetTheStarTimes) {
  for (SongData song : {first, Song(1003), Song(1004)}) {
    // The star times are written to the song in play, not through the constant argument of
    // Preload, so the pointer is set before loading.
    GameDataMgr::Instance().playSongData = &song;
    ASSERT_TRUE(Preload(song)) << song.File;
    const double length = Mgr().GetMusicLength() * 1000;
    ASSERT_NEAR(length, 20000, 100);
    ASSERT_EQ(song.StarProgess.size(), 3u);
    // For 20000 ms they are about 6600, 13200 and 19800.
    for (int star = 0; star < 3; ++star) EXPECT_NEAR(song.StarProgess[star], length * 0.33 * (star + 1), 1);
    EXPECT_FALSE(Mgr().IsPlaying());
    Mgr().PlayMainMusic(song);
    EXPECT_TRUE(Mgr().IsPlaying(song.File));
  }
  // Three songs were loaded with one result recorded: the copies in the archive and the package
  // need no download.
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AudioChannels, ABuiltInSongThatTheServerChangedIsFetchedWhileTheArchiveStandsIn) {
  const SongData builtIn = Song(1003);
  // A failed load counts as length 0, which misses both 20 and 5.
  const auto length = [&] { return Preload(builtIn) ? Mgr().GetMusicLength() : 0; };
  Publish(3, {{kTable, "shipped"}}, {{"Songs/1003.mp3", mp3}});
  ASSERT_TRUE(Start());
  EXPECT_NEAR(length(), 20, 0.1);
  EXPECT_THAT(server.Requests("resources/Songs/1003.mp3"), testing::IsEmpty()) << "the copy that it has";

  // Now the content differs. While the download fails, the archive's 20 seconds play; once it
  // succeeds the 5 seconds do, and they stay from the cache when the server fails again.
  Publish(4, {{kTable, "shipped"}}, {{"Songs/1003.mp3", SilentMp3(5)}});
  server.SetFault("resources/Songs/1003.mp3", Fault::NotFound);
  ASSERT_TRUE(Start());
  EXPECT_NEAR(length(), 20, 0.1);
  server.SetFault("resources/Songs/1003.mp3", Fault::None);
  ASSERT_TRUE(Start());
  EXPECT_NEAR(length(), 5, 0.1);
  server.SetFault("resources/Songs/1003.mp3", Fault::NotFound);
  ASSERT_TRUE(Start());
  EXPECT_NEAR(length(), 5, 0.1);
}

TEST_F(AudioChannels, ACachedSongThatIsDamagedOrMissingIsFetchedAgainAtOnce) {
  ASSERT_TRUE(Preload(first) && Preload(second));
  ReplaceFile(Cached("resources/Songs/1001.mp3"), "not a song");
  remove(Cached("resources/Songs/1002.mp3"));
  ASSERT_TRUE(Start());
  for (const SongData& song : {first, second}) {
    EXPECT_TRUE(Preload(song));
    EXPECT_NEAR(Mgr().GetMusicLength(), 20, 0.1);
    // One request from the first load and one for the repair.
    EXPECT_EQ(server.Requests(fmt::format("resources/Songs/{}.mp3", song.File)).size(), 2u);
  }
  // A song cut short would play on in silence.
  ReplaceFile(Cached("resources/Songs/1001.mp3"), mp3.substr(0, mp3.size() / 2));
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Preload(first));
  EXPECT_NEAR(Mgr().GetMusicLength(), 20, 0.1);
  EXPECT_EQ(ReadFile(Cached("resources/Songs/1001.mp3")), mp3);
}

// A song on the device, downloaded or in the archive, plays within seconds while the server's new copy of it
// hangs or trickles.
TEST_F(AudioChannels, AHeldSongPlaysWithinSecondsWhileItsNewCopyIsSlow) {
  ASSERT_TRUE(Preload(first));
  const std::string changed = SilentMp3(5);
  Publish(3, {{kTable, "shipped"}}, {{"Songs/1001.mp3", changed}, {"Songs/1003.mp3", changed}});
  for (const Fault fault : {Fault::StallsAtOnce, Fault::Trickles}) {
    for (const SongData& song : {first, Song(1003)}) {
      SCOPED_TRACE(song.File);
      server.SetFault(fmt::format("resources/Songs/{}.mp3", song.File), fault);
      ASSERT_TRUE(Start());
      const double start = Shared<Clock>().UnscaledTime();
      EXPECT_TRUE(Preload(song));
      EXPECT_LT(Shared<Clock>().UnscaledTime() - start, 5);
      // 20 seconds show that the held copy plays, not the new one of 5.
      EXPECT_NEAR(Mgr().GetMusicLength(), 20, 0.1);
    }
  }
  server.SetFault("resources/Songs/1001.mp3", Fault::None);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Preload(first));
  EXPECT_NEAR(Mgr().GetMusicLength(), 5, 0.1) << "a new copy that comes in time is played";
}

TEST_F(AudioChannels, APreviewLoopsItsPartAndTheRoundThenPlaysTheWholeSong) {
  Mgr().PlayTryListenBGM(first, true, 5, 6);
  ASSERT_TRUE(StepUntil([&] { return Mgr().IsTryListenSong(first.Name); }));
  Step(2.5);
  // The part from 5 to 6 starts over after a second, so 2.5 seconds on it is at 5.5.
  EXPECT_NEAR(Mgr().GetMusicPlayedTime(), 5.5, 0.1);

  ASSERT_TRUE(Preload(first));
  Mgr().PlayMainMusic(first, false, 5);
  Step(3);
  // From 5 on for 3 seconds: passing 6 shows that the preview's loop is gone.
  EXPECT_NEAR(Mgr().GetMusicPlayedTime(), 8, 0.1);
  EXPECT_EQ(Mgr().GetSpectrumData(64).size(), 64u);
  // 64 is a power of two; 100 is not, and yields no data.
  EXPECT_TRUE(Mgr().GetSpectrumData(100).empty());
}

// A song's cover and chart carry its name too, so the preview follows the path of its audio.
TEST_F(AudioChannels, APreviewFollowsTheDownloadOfItsOwnAudio) {
  server.Serve("resources/Images/1001.jpg", std::string(4000, 'j'));
  server.SetFault("resources/Images/1001.jpg", Fault::StallsHalfway);
  ResourceManager::Instance().LoadTexture(first.File, {});
  ASSERT_TRUE(StepUntil([] { return ResmgrNative::Instance().queue.GetRunTask("Images/1001") == 0.5f; }));
  // The cover is halfway, yet the audio of the same name has not begun.
  EXPECT_EQ(Mgr().TryGetAudioProcess(first.File), 0);

  Mgr().PlayTryListenBGM(first, true, 0, 0);
  ASSERT_TRUE(StepUntil([&] { return Mgr().IsTryListenSong(first.Name); }));
  EXPECT_EQ(Mgr().TryGetAudioProcess(first.File), 1);
}

TEST_F(AudioChannels, WhatArrivesLateDoesNotTakeThePlayer) {
  const SongData builtIn = Song(1003);
  // Three requests without a step between them: the last one wins, whenever the downloads of the
  // others arrive.
  Mgr().PlayBGMMusic(first);
  Mgr().PlayTryListenBGM(second, true, 0, 0);
  Mgr().PlayTryListenBGM(builtIn, true, 0, 0);
  FinishLoads();
  EXPECT_TRUE(Mgr().IsPlaying(builtIn.File));

  const SongData packaged = Song(1004);
  Mgr().PlayTryListenBGM(packaged, true, 0, 0);
  // Stopping follows at once, with no step between, so the song's arrival must start nothing and
  // the loading flag must be cleared.
  Mgr().StopTryListenBGM();
  FinishLoads();
  EXPECT_FALSE(Mgr().IsPlaying());
  EXPECT_FALSE(Mgr().isLoadingTryListenSong);
}

TEST_F(AudioChannels, AFailedPreviewIsToldToThePlayerAndTheAnalytics) {
  std::vector<std::string> told;
  auto& events = Shared<ResourceEvents>();
  events.onSongLoadRequest.Bind(&owner, [&](int id) { told.push_back(fmt::format("request {}", id)); });
  events.onSongLoadFail.Bind(
      &owner, [&](int id, const std::string& why) { told.push_back(fmt::format("{} {}", id, why)); });
  Mgr().OnTryListenFailed.Bind(&owner, [&](const std::string& name) { told.push_back(name); });

  server.SetFault("resources/Songs/1001.mp3", Fault::NotFound);
  Mgr().PlayTryListenBGM(first, true, 0, 0);
  FinishLoads();
  // The order counts: the request, then the failure with its HTTP status, then the song's name for
  // the player.
  EXPECT_THAT(told, ElementsAre("request 1001", "1001 HTTP/1.1 404 Not Found", "Song 1001"));
  EXPECT_THAT(toasts, ElementsAre(HasSubstr("download_failed")));
  EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(AudioChannels, AFourthOverlappingEffectReplacesTheOldest) {
  for (const char* id : {"a", "ba", "c", "d"}) {
    Mgr().PlayOverlappingFx(id);
    Step(0.2);
  }
  // The players fill from the last to the first, so a was in the third and d takes its place; the
  // pause between starts tells which is oldest.
  EXPECT_THAT(PlayingEffects(), ElementsAre("c", "ba", "d"));
  Mgr().StopAllFx();
  EXPECT_THAT(PlayingEffects(), ElementsAre());
  Mgr().ContinueFx();
  Mgr().PlaySoundFx("a");
  // PlaySoundFx uses the first player, so a takes the place of c while the others resume.
  EXPECT_THAT(PlayingEffects(), ElementsAre("a", "ba", "d"));
}

TEST_F(AudioChannels, MutedAndUnknownEffectsStaySilent) {
  Mgr().PlaySoundFx("unknown");
  EXPECT_THAT(Shared<Problems>().All(), ElementsAre("missing sound: unknown"));
  RecordDataMgr::Instance().SetSoundEffect(false);
  Mgr().PlaySoundFx("a");
  EXPECT_THAT(PlayingEffects(), ElementsAre());
  // An attack effect sounds even with effects switched off.
  Mgr().PlaySoundFx("a", /*attackFx=*/true);
  EXPECT_THAT(PlayingEffects(), ElementsAre("a"));
}

}  // namespace
}  // namespace lanefall
