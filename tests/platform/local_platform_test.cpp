#include <gmock/gmock.h>

#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "platform/addresses.h"
#include "platform/device.h"
#include "platform/journal.h"
#include "platform/local/file_chooser.h"
#include "platform/music_library.h"
#include "platform/notifications.h"
#include "platform/picture_picker.h"
#include "platform/ping.h"
#include "support/full_disk.h"
#include "support/platform_test.h"

namespace lanefall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalPlatformTest : public PlatformTest {
 protected:
  LocalPlatformTest() {
    settings.serverTree = temp.Path() / "server";
    // Ten bytes whose values equal their offsets, so that a range's answer shows directly which
    // bytes were sent. The space in the name makes the request depend on decoding %20.
    ReplaceFile(settings.serverTree / "android/a song.txt", "0123456789");
  }

  // "<status> <body>".
  std::string Get(const std::string& url, std::string_view range = {}) {
    WebRequest request(url);
    // Without a range no header is sent at all, which is what separates a 200 answer from a 206.
    if (!range.empty()) request.SetHeader("Range", range);
    request.Send();
    EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
    return fmt::format("{} {}", request.Status(), request.Body());
  }
  // The path must begin with a slash, because the server's address is kept without one at its end.
  std::string Served(const std::string& path) { return Shared<Addresses>().resourceServer + path; }

  Object owner;
};

TEST_F(LocalPlatformTest, TheServerAnswersRangesAndServesNothingOutsideItsTree) {
  // Both ends of a range count: 2-3 gives two bytes. An end beyond the file is cut back, -3 means
  // the last three bytes, and a start at 10, just past the last byte, gives 416 with an empty
  // body.
  const std::pair<const char*, const char*> ranges[] = {
      {"", "200 0123456789"},  {"bytes=0-", "206 0123456789"}, {"bytes=6-", "206 6789"},
      {"bytes=2-3", "206 23"}, {"bytes=8-99", "206 89"},       {"bytes=-3", "206 789"},
      {"bytes=10-", "416 "}};
  for (const auto& [range, answer] : ranges) EXPECT_EQ(Get(Served("/android/a%20song.txt"), range), answer);

  // The file really exists beside the served tree, so a 404 cannot come from its absence. The
  // paths try a missing file, a folder, an encoded "../" and an absolute path, which would replace
  // the tree's root if it were simply joined to it.
  ReplaceFile(temp.Path() / "secret", "hidden");
  for (const std::string& path : std::vector<std::string>{"/android/none", "/android", "/%2e%2e%2fsecret",
                                                          "/" + (temp.Path() / "secret").string()}) {
    EXPECT_EQ(Get(Served(path), "bytes=0-"), "404 ") << path;
  }
}

TEST_F(LocalPlatformTest, TheOtherServicesStayOnLoopbackWhenAServerIsNamed) {
  settings.Set("server", "https://songs.example/game/");
  settings.Set("device.ip_country", "jp");
  Restart();
  const Addresses& addresses = Shared<Addresses>();
  EXPECT_EQ(addresses.resourceServer, "https://songs.example/game");
  EXPECT_EQ(Get(addresses.countryLookup), R"(200 {"country":"JP"})");
  EXPECT_THAT(Get(addresses.timeServer), testing::MatchesRegex(R"(200 \{"utc_ms":[0-9]{13}\})"));

  // Three outcomes: a target that answers has a time of 0 or more, while a closed port and a name
  // that is no address both finish with -1 instead of staying open.
  Ping near(addresses.pingTarget), closed("127.0.0.1:1"), nonsense("nowhere");
  ASSERT_TRUE(StepUntil([&] { return near.IsDone() && closed.IsDone() && nonsense.IsDone(); }));
  EXPECT_GE(near.Time(), 0);
  EXPECT_EQ(closed.Time(), -1);
  EXPECT_EQ(nonsense.Time(), -1);
}

TEST_F(LocalPlatformTest, WithoutANetworkRequestsFail) {
  settings.Set("device.network", "none");
  Restart();
  EXPECT_FALSE(Shared<Device>().IsOnline());
  // A request that never reached a server has status 0 and an empty body.
  EXPECT_EQ(Get(Shared<Addresses>().countryLookup), "0 ");
  // The network changes here without a restart, and the next request already sees it.
  SetLocalNetwork(Reachability::Mobile);
  EXPECT_EQ(Shared<Device>().Network(), Reachability::Mobile);
  EXPECT_EQ(Get(Shared<Addresses>().countryLookup), R"(200 {"country":"US"})");
}

TEST_F(LocalPlatformTest, ARestartKeepsTheDataAndTakesNewSettings) {
  Shared<Preferences>().SetInt("coins", 12);
  // The id is asked for before the seed changes, so its equality after the restart shows that the
  // stored id is used and not one made from the new seed.
  const std::string id = Shared<Device>().AdvertisingId();
  WebRequest unfinished(Served("/time"));
  unfinished.Send();
  settings.Set("seed", "2");
  settings.Set("device.notch", "80");
  settings.Set("device.country", "FR");
  Restart();
  EXPECT_EQ(unfinished.Result(), WebResult::Aborted);
  EXPECT_EQ(Shared<Preferences>().GetInt("coins"), 12);
  EXPECT_EQ(Shared<Device>().AdvertisingId(), id);
  EXPECT_EQ(Shared<Device>().SafeArea(), (ScreenArea{0, 0, 1080, 1840}));
  EXPECT_EQ(Shared<Device>().Facts().consentRegion, ConsentRegion::Gdpr);
}

// A link at one of the device's files in the data folder is not read through: what it points to stays as
// it was, and the file is made again in its place.
TEST_F(LocalPlatformTest, ALinkAtADeviceFileIsNotReadThrough) {
  // A reminder due on 1 January 2100, under the id of its minute.
  constexpr int kTheirReminder = 68374080;
  // Each case plants contents behind a link and has a probe that is true if the service took them
  // in. The planted reminder is due at 4102444800000 ms, and divided by 60000 that is the id
  // 68374080.
  const struct {
    const char* file;
    std::string theirs;
    std::function<bool()> readThrough;
  } cases[] = {
      {"advertising_id", "their-id", [] { return Shared<Device>().AdvertisingId() == "their-id"; }},
      {"reminders.txt", "4102444800000 0 \"theirs\" \"theirs\"\n",
       [] { return Shared<Notifications>().Status(kTheirReminder) != NotificationStatus::Unknown; }},
  };
  const std::filesystem::path outside = temp.Path() / "outside";
  for (const auto& [file, theirs, readThrough] : cases) {
    SCOPED_TRACE(file);
    ReplaceFile(outside, theirs);
    // remove accepts a file that is not there, but create_symlink throws if one is. The restart
    // comes last so that the services start with the link in place.
    std::filesystem::remove(settings.data / file);
    std::filesystem::create_symlink(outside, settings.data / file);
    Restart();
    EXPECT_FALSE(readThrough());
    // Makes both services use their files again; a write that followed the link would change the
    // outside file.
    Shared<Device>().AdvertisingId();
    Shared<Notifications>().Cancel(Shared<Notifications>().Send({.title = "ours", .fireTime = LocalTime()}));
    EXPECT_EQ(ReadFile(outside), theirs);
  }
}

// On a full disk the id cannot be stored, and still stays one for the run.
TEST_F(LocalPlatformTest, TheAdvertisingIdStaysTheSameWhenItCannotBeStored) {
  // With no seed, two equal ids cannot come from drawing twice from the same one.
  settings.seed.reset();
  Restart();
  const FullDisk full;
  const std::string id = Shared<Device>().AdvertisingId();
  EXPECT_FALSE(id.empty());
  EXPECT_EQ(Shared<Device>().AdvertisingId(), id);
}

TEST_F(LocalPlatformTest, TheDeviceReportsToTheJournalAndOpensOnlyWebAddresses) {
  Shared<Device>().Vibrate(30);
  Shared<Device>().OpenUrl("file:///etc/passwd");
  // The whole file is compared, so the refused address is shown to have left no entry.
  EXPECT_EQ(ReadFile(Shared<Journal>().File()),
            R"({"time":"2026-06-15T10:00:00.000","service":"device","event":"vibrate","fields":{"ms":30}})"
            "\n");
  Shared<Device>().OpenUrl(Shared<Addresses>().storePage);
  EXPECT_THAT(*ReadFile(Shared<Journal>().File()), HasSubstr(Shared<Addresses>().storePage));
}

TEST_F(LocalPlatformTest, TheJournalKeepsToItsSize) {
  const auto folder = temp.Path() / "journal";
  for (int i = 0; i < 100; ++i) {
    // Every line is written by a new Journal, so the limit has to hold by what is on disk and not
    // by a count kept in memory. The text also holds a byte that is not valid UTF-8.
    Journal(folder / "journal.jsonl", 1000).Write("test", "line", {{"n", i}, {"name", "bad \xFF byte"}});
  }
  const auto files = ListFiles(folder);
  ASSERT_EQ(files.size(), 2u);
  for (const auto& file : files) EXPECT_LE(file_size(file), 1000u);
  EXPECT_THAT(*ReadFile(files[0]), HasSubstr(R"("n":99)"));
}

TEST_F(LocalPlatformTest, TheLibraryListsTheMp3FilesOfEveryVisibleFolder) {
  EXPECT_TRUE(Shared<MusicLibrary>().Scan().empty());
  const auto& music = settings.device.music;
  // The ending counts in either case, other kinds of file are left out, and so is a folder whose
  // name starts with a dot.
  for (const char* name : {"b.mp3", "album/a.MP3", "album/cover.jpg", ".trash/c.mp3"})
    ReplaceFile(music / name, "");
  EXPECT_THAT(Shared<MusicLibrary>().Scan(), ElementsAre(music / "album/a.MP3", music / "b.mp3"));
}

TEST_F(LocalPlatformTest, ThePickerAsksLeaveThenAnswersOnce) {
  const auto picture = settings.device.pictures / "cat.png";
  ReplaceFile(picture, "");
  std::vector<std::string> answers;
  const auto pick = [&](const Object* asker) {
    Shared<PicturePicker>().Pick(asker, [&](const std::string& path) { answers.push_back(path); });
    Frame();
  };

  EXPECT_EQ(Shared<PicturePicker>().Permission(), PermissionState::ShouldAsk);
  pick(&owner);
  FileChooser& chooser = Shared<FileChooser>();
  ASSERT_THAT(chooser.Files(), ElementsAre(picture));
  chooser.Choose(chooser.Files()[0]);
  // The choice has already answered this request, so cancelling must not add a second answer.
  chooser.Cancel();
  {
    // The asker is destroyed at the end of this block while the chooser is still open; the choice
    // made afterwards must not reach its callback.
    const Object leaves;
    pick(&leaves);
  }
  chooser.Choose(picture);
  EXPECT_THAT(answers, ElementsAre(picture.string()));

  settings.Set("device.permissions", "refuse");
  Restart();
  pick(&owner);
  EXPECT_EQ(Shared<PicturePicker>().Permission(), PermissionState::Denied);
  EXPECT_FALSE(Shared<FileChooser>().IsOpen());
  // A refusal still answers, once and with an empty path, so the asker is not left waiting.
  EXPECT_THAT(answers, ElementsAre(picture.string(), ""));
}

}  // namespace
}  // namespace lanefall
