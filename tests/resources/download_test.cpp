#include <cerrno>

#include <sys/stat.h>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "resources/download/down_task_runner.h"
#include "resources/site_test.h"
#include "support/full_disk.h"
#include "support/mp3.h"

namespace lanefall {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

class Download : public SiteTest {
 protected:
  static constexpr auto kChart = "resources/Notes/1.txt";

  // No list names the chart, so no hash stands guard over these downloads.
  void SetUp() override {
    for (int line = 0; line < 1000; ++line) chart += fmt::format("{:03}\n", line);
    server.Serve(kChart, chart);
    ASSERT_TRUE(Start());
  }

  std::string TryChart(Fault fault) {
    server.SetFault(kChart, fault);
    return LoadText("Notes/1");
  }
  static DownloadQueue& Queue() { return ResmgrNative::Instance().queue; }

  std::string chart;
};

TEST_F(Download, ResumesAfterARestartAndIsThenReadFromTheDevice) {
  EXPECT_EQ(TryChart(Fault::CutShort), "(none)");
  EXPECT_THAT(results, ElementsAre(false));
  ASSERT_TRUE(Start());
  EXPECT_EQ(TryChart(Fault::None), chart);
  EXPECT_THAT(results, ElementsAre(true));
  ASSERT_TRUE(Start());
  EXPECT_EQ(TryChart(Fault::NotFound), chart);
  EXPECT_THAT(server.Requests(kChart), ElementsAre(0, 2000));
}

TEST_F(Download, AServerThatIgnoresTheRangeStartsTheFileAgain) {
  TryChart(Fault::CutShort);
  EXPECT_EQ(TryChart(Fault::IgnoresRange), chart);
}

// After a cut, an odd answer leaves what was fetched for the next request, while one that belongs to another
// part or another copy of the file has it fetched from its first byte. Nothing odd ends up in the file.
TEST_F(Download, AnOddAnswerToAResumedRequestKeepsThePartAndAWrongPartStartsAgain) {
  struct Case {
    Fault fault;
    bool kept;
  };
  for (const auto [fault, kept] :
       {Case{Fault::NotFound, true}, Case{Fault::BadRequest, true}, Case{Fault::NotAFile, true},
        Case{Fault::ShortRange, true}, Case{Fault::RangeRefused, false}, Case{Fault::NoContentRange, false},
        Case{Fault::Empty, false}}) {
    SCOPED_TRACE(static_cast<int>(fault));
    fs::remove_all(Cached(""));
    ASSERT_TRUE(Start());
    server.Serve(kChart, chart);
    TryChart(Fault::CutShort);
    EXPECT_EQ(TryChart(fault), "(none)");
    EXPECT_FALSE(fs::exists(Cached(kChart)));
    EXPECT_EQ(TryChart(Fault::None), chart);
    EXPECT_EQ(server.Requests(kChart).back() > 0, kept);
  }
}

TEST_F(Download, APartFromAnotherPlaceHasTheFileFetchedWholeAtOnce) {
  TryChart(Fault::CutShort);
  EXPECT_EQ(TryChart(Fault::WrongRange), chart);
  EXPECT_THAT(server.Requests(kChart), ElementsAre(0, 2000, 0));
}

TEST_F(Download, ATemporaryFileThatIsTooLongIsFetchedAgainFromItsStart) {
  ReplaceFile(Cached(kChart) += ".temp", chart + "and more");
  EXPECT_EQ(TryChart(Fault::None), chart);
  EXPECT_THAT(server.Requests(kChart), ElementsAre(4008, 0));
}

TEST_F(Download, AStalledTransferIsResumedTwiceAndThenGivenUp) {
  const double start = Shared<Clock>().UnscaledTime();
  Shared<Clock>().SetTimeScale(0);
  EXPECT_EQ(TryChart(Fault::StallsHalfway), "(none)");
  EXPECT_GE(Shared<Clock>().UnscaledTime() - start, 15);
  EXPECT_THAT(server.Requests(kChart), ElementsAre(0, 2000, 3000));
}

TEST_F(Download, AFailedWriteFailsTheDownloadAndTellsThePlayer) {
  {
    const FullDisk full;
    EXPECT_EQ(TryChart(Fault::None), "(none)");
  }
  EXPECT_THAT(toasts, ElementsAre(testing::HasSubstr("disk_full")));
  EXPECT_EQ(TryChart(Fault::None), chart);
}

TEST_F(Download, TwoLoadsOfOneTextShareARequestAndBothGetIt) {
  std::string first;
  ResourceManager::Instance().LoadText("Notes/1.txt",
                                       [&](const std::string* text) { first = text ? *text : "-"; });
  EXPECT_EQ(LoadText("Notes/1"), chart);
  ASSERT_TRUE(StepUntil([&] { return !first.empty(); }));
  EXPECT_EQ(first, chart);
  EXPECT_THAT(server.Requests(kChart), ElementsAre(0));
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Download, FiveRunAtOnceAndClearingKeepsWhatTheyFetched) {
  int answers = 0;
  for (int number = 1; number <= 6; ++number) {
    const std::string name = fmt::format("Notes/{}.txt", number);
    server.Serve("resources/" + name, chart);
    server.SetFault("resources/" + name, Fault::StallsHalfway);
    ResourceManager::Instance().LoadText(name, [&](const std::string*) { ++answers; });
  }
  ASSERT_TRUE(StepUntil([] { return Queue().GetRunTask("Notes/1") == 0.5f; }));
  EXPECT_EQ(Queue().RunnerCount(), 5);
  EXPECT_EQ(Queue().TaskCount(), 1);

  ResmgrNative::Instance().ClearTask();
  EXPECT_EQ(TryChart(Fault::None), chart);
  EXPECT_THAT(server.Requests(kChart), ElementsAre(0, 2000));
  EXPECT_THAT(server.Requests("resources/Notes/6.txt"), IsEmpty());
  EXPECT_EQ(answers, 0);
}

TEST_F(Download, FilesAreListedByFolderAndTasksAreCounted) {
  PublishResources({{"Notes/a.txt", "a"}, {"Notes/b.txt", "b"}, {"NotesOld/c.txt", "c"}});
  std::filesystem::remove_all(Cached(""));
  ASSERT_TRUE(Start());
  ResmgrNative& resmgr = ResmgrNative::Instance();
  EXPECT_THAT(resmgr.verLocal.GetResInfoList("resources/Notes/"), testing::SizeIs(2));
  EXPECT_THAT(resmgr.verLocal.GetResInfoList("nothing/Notes"), testing::IsEmpty());

  resmgr.queue.taskState.Clear(resmgr.queue.TaskCount(), resmgr.queue.RunnerCount());
  EXPECT_EQ(LoadText("Notes/a"), "a");
  resmgr.Download("resources", "Notes/b.txt", {});
  EXPECT_EQ(resmgr.queue.taskState.ToString(), "1/2");
  EXPECT_FALSE(resmgr.SaveToCache("../outside", "x"));
}

TEST_F(Download, HeldFilesAreReadAsEachReaderWants) {
  Ship(1, {{kTable, "shipped"}}, {{"Notes/empty.txt", ""}, {"Notes/a.txt", "a"}});
  ASSERT_TRUE(Start());
  ResmgrNative& resmgr = ResmgrNative::Instance();
  using Text = std::optional<std::string>;
  const auto read = [&](auto load, const std::string& path) {
    return Await<Text>([&](auto answer) { (resmgr.*load)("resources", path, answer); });
  };
  EXPECT_EQ(read(&ResmgrNative::BeginLoadAssetData, "Notes/empty.txt"), "");
  EXPECT_EQ(read(&ResmgrNative::BeginLoadString, "Notes/a.txt"), "a");
  EXPECT_EQ(read(&ResmgrNative::BeginLoadTextAsset, "Notes/empty.txt"), std::nullopt);
  // Downloading the package's own copy again would give the same.
  EXPECT_TRUE(resmgr.CheckFileExist("resources", "Notes/empty.txt"));
  EXPECT_TRUE(resmgr.IsDamaged("resources", "Notes/empty.txt"));
  EXPECT_FALSE(resmgr.IsDamaged("resources", "Notes/a.txt"));

  bool answered = false;
  resmgr.BeginLoadString("resources", "Notes/empty.txt", [&](Text) { answered = true; });
  EXPECT_EQ(
      Await<Text>([&](auto answer) { resmgr.LoadFromStreamingAssets("resources/Notes/a.txt", answer); }),
      "a");
  EXPECT_FALSE(answered);
  ASSERT_TRUE(resmgr.SaveToCache("x/y.txt", "kept"));
  EXPECT_EQ(Await<Text>([&](auto answer) { resmgr.LoadFromStreamingAssetsCache("x/y.txt", answer); }),
            "kept");
}

// A copy of the package is checked against the package's list: one cut short is named, not played short.
TEST_F(Download, AShippedChartThatIsNotTheListedOneIsNamedAsDamaged) {
  Ship(1, {{kTable, "shipped"}}, {{"Notes/1.txt", chart}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(LoadText("Notes/1"), chart);
  for (const std::string& bad : {chart.substr(0, 2000), chart.substr(0, 2000) + std::string(2000, '0')}) {
    ReplaceFile(settings.package / kChart, bad);
    ASSERT_TRUE(Start());
    EXPECT_EQ(LoadText("Notes/1"), "(none)");
    EXPECT_TRUE(ResmgrNative::Instance().IsDamaged("resources", "Notes/1.txt"));
  }
  EXPECT_THAT(server.Requests(kChart), IsEmpty()) << "the server lists no other copy";
}

TEST_F(Download, ADamagedTableOfThePackageIsNamedAndFetchedSinceTheGameCannotStartWithoutIt) {
  ReplaceFile(settings.package / "config-182" / kTable, "<html>");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Start());
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr(std::string(kTable) + ": the package's copy is damaged"));
  ASSERT_TRUE(Start());
  EXPECT_EQ(Table(), "shipped");
}

// A table of the package that is not the one its list names is never read short, whether it is read as the
// device's copy or stands in for a lost download; it is fetched again.
TEST_F(Download, ATableOfThePackageCutShortIsNotReadButFetched) {
  for (const bool downloaded : {false, true}) {
    SCOPED_TRACE(downloaded ? "in place of a lost download" : "as the device's copy");
    fs::remove_all(settings.data);
    Ship(1, {{kTable, "shipped"}});
    Publish(downloaded ? 2 : 1, {{kTable, downloaded ? "changed" : "shipped"}});
    ASSERT_TRUE(Start());
    ReplaceFile(settings.package / "config-182" / kTable, "ship");
    if (downloaded) fs::remove(Cached(kServedTable));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Start());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(std::string(kTable) + ": the package's copy is damaged"));
    ASSERT_TRUE(Start());
    EXPECT_EQ(Table(), downloaded ? "changed" : "shipped");
  }
}

TEST_F(Download, ACallbackMayClearTheQueue) {
  server.SetFault("resources/Notes/2.txt", Fault::StallsAtOnce);
  ResmgrNative& resmgr = ResmgrNative::Instance();
  resmgr.Download("resources", "Notes/1.txt", [&](const DownResult&) { resmgr.ClearTask(); });
  resmgr.Download("resources", "Notes/2.txt", [](const DownResult&) { ADD_FAILURE() << "was dropped"; });
  EXPECT_TRUE(Await<bool>([](auto idle) { Queue().WaitForTaskFinish([idle]() mutable { idle(true); }); }));
}

// The server lists the chart, but its list did not come whole at the start: the device cannot yet tell the
// chart's bytes from a network's page, and asks for the list again before it keeps any.
TEST_F(Download, AFileThatNoListOnTheDeviceNamesWaitsForTheServersList) {
  PublishResources({{"Notes/1.txt", chart}});
  for (const auto& [list, fault] :
       {std::pair("resources.ver.txt", Fault::NotFound), std::pair("allver-182.ver.txt", Fault::Empty)}) {
    SCOPED_TRACE(list);
    fs::remove_all(Cached(""));
    server.SetFault(list, fault);
    ASSERT_TRUE(Start());
    EXPECT_EQ(TryChart(Fault::WrongBytes), "(none)");
    EXPECT_FALSE(fs::exists(Cached(kChart)));

    server.SetFault(list, Fault::None);
    EXPECT_EQ(TryChart(Fault::WrongBytes), "(none)");
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_FALSE(fs::exists(Cached(kChart)));
    EXPECT_EQ(TryChart(Fault::None), chart);
  }
  EXPECT_THAT(server.Requests(kChart), ElementsAre(0, 0, 0, 0));
}

// A chart that the device's list names, as the server's lists gave it at an earlier start.
class ListedDownload : public Download {
 protected:
  void SetUp() override {
    Download::SetUp();
    Publish(2, {{kTable, "shipped"}}, {{"Notes/1.txt", chart}});
    ASSERT_TRUE(Start());
    // This start asks for no list, since the device's are up to date.
    ASSERT_TRUE(Start());
    results.clear();
  }

  // Changes the chart on the server, as a new release.
  void Change(int ver, const std::string& bytes) {
    Publish(ver, {{kTable, "shipped"}}, {{"Notes/1.txt", bytes}});
    ASSERT_TRUE(Start());
  }

  std::string Temp() const { return ReadFile(Cached(kChart) += ".temp").value_or("(none)"); }
};

// One who downloads many files may have the version cache written once, after the last.
TEST_F(ListedDownload, ARecordKeptInMemoryIsWrittenByTheNextSave) {
  ResmgrNative& resmgr = ResmgrNative::Instance();
  const auto cachedFlags = [&] {
    const std::string list = ReadFile(Cached("resources.ver.txt")).value_or("");
    const size_t line = list.find("Notes/1.txt|");
    return line == list.npos ? "(none)" : list.substr(list.rfind('|', list.find('\n', line)) + 1, 2);
  };
  EXPECT_EQ(cachedFlags(), "19");
  EXPECT_TRUE(Await<bool>([&](auto done) {
    resmgr.Download(
        "resources", "Notes/1.txt", [done](const DownResult& result) mutable { done(result.Succeeded()); },
        {},
        /*UpdateVerInfo=*/false);
  }));
  EXPECT_TRUE(resmgr.CheckFileExist("resources", "Notes/1.txt"));
  EXPECT_EQ(cachedFlags(), "19");
  resmgr.verLocal.Save();
  EXPECT_EQ(cachedFlags(), "2\n");
  EXPECT_EQ(TryChart(Fault::NotFound), chart);
}

TEST_F(ListedDownload, WrongBytesOfTheRightLengthAreNeverKept) {
  EXPECT_THAT(server.Requests("resources.ver.txt"), ElementsAre(0));
  EXPECT_EQ(TryChart(Fault::WrongBytes), "(none)");
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_FALSE(fs::exists(Cached(kChart)));
  EXPECT_EQ(Temp(), "(none)");
  EXPECT_EQ(TryChart(Fault::None), chart);
}

TEST_F(ListedDownload, NoMoreIsWrittenThanTheListGives) {
  EXPECT_EQ(TryChart(Fault::Oversized), chart);
  EXPECT_EQ(fs::file_size(Cached(kChart)), chart.size());
}

TEST_F(ListedDownload, ACutFollowedByAWholeFileCalledAPartStartsAgain) {
  TryChart(Fault::CutShort);
  EXPECT_EQ(TryChart(Fault::NoContentRange), "(none)");
  EXPECT_THAT(results, ElementsAre(false, false));
  EXPECT_FALSE(fs::exists(Cached(kChart)));
  EXPECT_EQ(TryChart(Fault::None), chart);
  EXPECT_THAT(server.Requests(kChart), ElementsAre(0, 2000, 0, 0, 0));
}

TEST_F(ListedDownload, AWholeTemporaryFileIsCheckedAndTakenOrFetchedAgain) {
  // And a second chart, of the same length.
  Publish(3, {{kTable, "shipped"}}, {{"Notes/1.txt", chart}, {"Notes/2.txt", chart}});
  ASSERT_TRUE(Start());
  std::string damaged = chart;
  damaged[10] = 'x';
  ReplaceFile(Cached(kChart) += ".temp", chart);
  ReplaceFile(Cached("resources/Notes/2.txt.temp"), damaged);

  EXPECT_EQ(TryChart(Fault::None), chart);
  EXPECT_THAT(server.Requests(kChart), ElementsAre(4000));
  server.Serve("resources/Notes/2.txt", chart);
  EXPECT_EQ(LoadText("Notes/2"), chart);
  EXPECT_THAT(server.Requests("resources/Notes/2.txt"), ElementsAre(4000, 0));
  EXPECT_THAT(results, ElementsAre(true, true));
}

// A file whose rename finds no room is whole: the player is told, and it takes its place at the next load
// without a byte more from the server.
TEST_F(ListedDownload, AWholeFileThatCannotTakeItsPlaceForWantOfRoomIsKeptForTheNextLoad) {
  const DownloadTaskHandler::RenameCall before = DownloadTaskHandler::renameCall;
  DownloadTaskHandler::renameCall = [](const char*, const char*) {
    errno = ENOSPC;
    return -1;
  };
  EXPECT_EQ(TryChart(Fault::None), "(none)");
  DownloadTaskHandler::renameCall = before;
  EXPECT_THAT(toasts, ElementsAre(testing::HasSubstr("disk_full")));
  EXPECT_EQ(Temp(), chart);
  EXPECT_EQ(TryChart(Fault::None), chart);
  EXPECT_THAT(server.Requests(kChart), ElementsAre(0, chart.size()));
}

TEST_F(ListedDownload, AChangedChartIsFetchedAgainAndTheOldOneServesWhileItCannotBe) {
  EXPECT_EQ(TryChart(Fault::None), chart);
  Change(3, "changed");
  EXPECT_EQ(TryChart(Fault::StallsHalfway), chart);
  ASSERT_TRUE(Start());
  EXPECT_EQ(TryChart(Fault::None), "changed");

  Change(4, "changed again");
  settings.device.network = Reachability::None;
  ASSERT_TRUE(Start());
  EXPECT_EQ(TryChart(Fault::None), "changed");
  settings.device.network = Reachability::Wifi;
  ASSERT_TRUE(Start());
  EXPECT_EQ(TryChart(Fault::None), "changed again");
  ASSERT_TRUE(Start());
  EXPECT_EQ(TryChart(Fault::NotFound), "changed again");
}

// The chart on the device plays while a new copy is slow to come, and that copy, once whole, serves the
// next start.
TEST_F(ListedDownload, AHeldChartServesWithinSecondsWhileItsNewCopyIsSlow) {
  EXPECT_EQ(TryChart(Fault::None), chart);
  // Slow enough that no busy machine sees the trickle whole within the wait.
  server.trickle = std::chrono::seconds(2);
  int ver = 2;
  for (const Fault fault : {Fault::StallsHalfway, Fault::Trickles, Fault::StallsAtOnce}) {
    SCOPED_TRACE(static_cast<int>(fault));
    ++ver;
    Change(ver, fmt::format("changed {}", ver));
    const double start = Shared<Clock>().UnscaledTime();
    EXPECT_EQ(TryChart(fault), chart);
    EXPECT_LT(Shared<Clock>().UnscaledTime() - start, 5);
  }
  // The request that hangs is tried again, and the server answers it now.
  server.SetFault(kChart, Fault::None);
  ASSERT_TRUE(StepUntil([] { return Queue().TaskFinished(); }));
  EXPECT_THAT(results, ElementsAre(true));
  ASSERT_TRUE(Start());
  EXPECT_EQ(TryChart(Fault::NotFound), fmt::format("changed {}", ver));
}

// What an unsynced file holds after a power cut, or a file cut short: the device's copy is not the one that
// its list names, and is fetched again at once.
TEST_F(ListedDownload, ADownloadedCopyThatWentBadIsFetchedAgain) {
  std::string random(chart.size(), '\0');
  for (char& c : random) c = static_cast<char>(Shared<Random>().Range(0, 256));
  for (const std::string& bad : {random, std::string(chart.size(), '\0'), chart.substr(0, 1000),
                                 chart.substr(0, 1000) + "x", std::string()}) {
    SCOPED_TRACE(bad.substr(0, 8));
    EXPECT_EQ(TryChart(Fault::None), chart);
    ASSERT_TRUE(Start());
    ReplaceFile(Cached(kChart), bad);
    const size_t asked = server.Requests(kChart).size();
    EXPECT_EQ(TryChart(Fault::None), chart);
    EXPECT_EQ(server.Requests(kChart).size(), asked + 1);
    EXPECT_EQ(ReadFile(Cached(kChart)), chart);
    ASSERT_TRUE(Start());
  }
}

// A downloaded chart that was made a link to a right copy outside, or a pipe, is neither read through nor
// waited on: it is fetched again in its place.
TEST_F(ListedDownload, ALinkOrAPipeAtADownloadedCopyIsFetchedAgain) {
  const fs::path outside = temp.Path() / "outside";
  ReplaceFile(outside, chart);
  for (const bool pipe : {false, true}) {
    SCOPED_TRACE(pipe ? "a pipe" : "a link");
    EXPECT_EQ(TryChart(Fault::None), chart);
    ASSERT_TRUE(Start());
    fs::remove(Cached(kChart));
    if (pipe) {
      ASSERT_EQ(mkfifo(Cached(kChart).c_str(), 0644), 0);
    } else {
      fs::create_symlink(outside, Cached(kChart));
    }
    const size_t asked = server.Requests(kChart).size();
    EXPECT_EQ(TryChart(Fault::None), chart);
    EXPECT_EQ(server.Requests(kChart).size(), asked + 1);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Cached(kChart))));
    EXPECT_EQ(ReadFile(outside), chart);
    ASSERT_TRUE(Start());
  }
}

// While a new copy is due, the downloaded one that stands in for it is still told by its own hash, after a
// restart too: one that went bad is dropped, not played short, and the new copy serves once it comes.
TEST_F(ListedDownload, AHeldCopyThatWentBadDoesNotStandInForTheNewOne) {
  int ver = 2;
  for (const Fault fault : {Fault::NotFound, Fault::StallsAtOnce}) {
    SCOPED_TRACE(static_cast<int>(fault));
    EXPECT_EQ(TryChart(Fault::None), ver == 2 ? chart : fmt::format("changed {}", ver));
    const std::string held = ReadFile(Cached(kChart)).value_or("");
    ++ver;
    Change(ver, fmt::format("changed {}", ver));
    ReplaceFile(Cached(kChart), held.substr(0, held.size() / 2));
    ASSERT_TRUE(Start());
    EXPECT_EQ(TryChart(fault), "(none)");
    EXPECT_FALSE(fs::exists(Cached(kChart)));
    EXPECT_EQ(TryChart(Fault::None), fmt::format("changed {}", ver));
    ASSERT_TRUE(Start());
  }
}

// The server publishes another release, or goes back to an earlier one, while the game runs or while it reads
// the lists at the start: a chart or a song that the lists read then name is no longer on the server. The
// lists are read again, and the file is had in the same session, with the server's bytes of now.
TEST_F(ListedDownload, AReleaseThatTheListsReadAtTheStartDoNotNameIsTakenInTheSameSession) {
  const std::string song = SilentMp3(2), longerSong = SilentMp3(4);
  std::string sameLength = chart;
  sameLength[10] = 'x';
  struct Case {
    const char* what;
    std::function<void()> publish;  // while the device's lists are those of release 2
    std::string chart;
    std::string song;
  };
  const Case cases[] = {
      {"published after the start",
       [&] {
         Publish(3, {{kTable, "shipped"}}, {{"Notes/1.txt", chart + "more"}, {"Songs/1.mp3", longerSong}});
       },
       chart + "more", longerSong},
      {"of the same length",
       [&] {
         Publish(3, {{kTable, "shipped"}}, {{"Notes/1.txt", sameLength}, {"Songs/1.mp3", song}});
       },
       sameLength, song},
      // The list of groups is of release 3 and the list of files of release 4, until release 4 is whole.
      {"a mixed start",
       [&] {
         const Files files = {{"Notes/1.txt", "release 4"}, {"Songs/1.mp3", longerSong}};
         Publish(4, {{kTable, "shipped"}}, files);
         server.Serve("allver-182.ver.txt", Tree(3, {{kTable, "shipped"}}, files)["allver-182.ver.txt"]);
         ASSERT_TRUE(Start());
         server.Serve("allver-182.ver.txt", Tree(4, {{kTable, "shipped"}}, files)["allver-182.ver.txt"]);
       },
       "release 4", longerSong},
      // The device has read release 3, and the server goes back to release 2.
      {"a rollback",
       [&] {
         Change(3, "release 3");
         Publish(2, {{kTable, "shipped"}}, {{"Notes/1.txt", chart}, {"Songs/1.mp3", song}});
         ASSERT_TRUE(Start());
       },
       chart, song},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    fs::remove_all(settings.data);
    Publish(2, {{kTable, "shipped"}}, {{"Notes/1.txt", chart}, {"Songs/1.mp3", SilentMp3(3)}});
    ASSERT_TRUE(Start());
    one.publish();
    results.clear();
    EXPECT_EQ(LoadText("Notes/1"), one.chart);
    const AudioClipPtr clip =
        Await<AudioClipPtr>([](auto answer) { ResourceManager::Instance().LoadAudio("1", answer); });
    EXPECT_EQ(ReadFile(Cached("resources/Songs/1.mp3")), one.song);
    EXPECT_TRUE(clip);
    EXPECT_THAT(results, ElementsAre(true, true));
  }
}

// A release published while the game runs, whose chart is then slow to come: the held chart serves as soon
// as it would have for the first request.
TEST_F(ListedDownload, AHeldChartServesWithinSecondsWhenTheListsAreReadAgainForItsNewCopy) {
  EXPECT_EQ(TryChart(Fault::None), chart);
  Change(3, "changed");
  Publish(4, {{kTable, "shipped"}}, {{"Notes/1.txt", "changed again"}});
  const double start = Shared<Clock>().UnscaledTime();
  const size_t asked = server.Requests(kChart).size();
  const auto* text = Await<const std::string*>([&](auto answer) {
    ResourceManager::Instance().LoadText("Notes/1", answer);
    // The first request finds another copy; the one after the lists stalls.
    ASSERT_TRUE(StepUntil([&] { return server.Requests(kChart).size() > asked; }));
    server.SetFault(kChart, Fault::StallsAtOnce);
  });
  EXPECT_THAT(text, testing::Pointee(chart));
  EXPECT_LT(Shared<Clock>().UnscaledTime() - start, 5);
  EXPECT_THAT(server.Requests(kChart), testing::SizeIs(asked + 2));
}

// Wrong bytes are refused after the lists are read again, and the lists are read once for each load.
TEST_F(ListedDownload, WrongBytesAreRefusedAfterTheListsAreReadAgainOnce) {
  EXPECT_EQ(TryChart(Fault::WrongBytes), "(none)");
  EXPECT_THAT(server.Requests(kChart), ElementsAre(0));
  EXPECT_THAT(server.Requests("allver-182.ver.txt"), testing::SizeIs(4));
  EXPECT_EQ(TryChart(Fault::None), chart);
}

TEST_F(ListedDownload, AWholeAnswerThatPromisedMoreIsTheFile) {
  EXPECT_EQ(TryChart(Fault::LongerLength), chart);
  EXPECT_THAT(results, ElementsAre(true));
}

// The disk fills after a download, before its list is written, or the list cannot be renamed into place:
// the right file stands at its place, and the list does not name it as downloaded. The next start takes it
// as it is, and removes one that is not the listed file.
TEST_F(ListedDownload, ACopyAtItsPlaceThatTheListDoesNotNameIsTakenWhenItIsTheListedOne) {
  enum class Failing { Disk, Rename };
  struct Case {
    const char* what;
    Failing failing;
    std::string atPlace;
    bool fetched;
  };
  std::string sameLength = chart;
  sameLength[10] = 'x';
  const fs::path list = Cached("resources.ver.txt");
  for (const auto& [what, failing, atPlace, fetched] :
       {Case{"a full disk", Failing::Disk, chart, false},
        Case{"a failed rename", Failing::Rename, chart, false},
        Case{"other bytes", Failing::Disk, sameLength, true},
        Case{"another length", Failing::Disk, chart + "x", true}}) {
    SCOPED_TRACE(what);
    fs::remove_all(settings.data);
    ASSERT_TRUE(Start());
    ReplaceFile(Cached(kChart) += ".temp", chart);
    // The file is whole, and renamed into place; its list cannot be written, and the old one stays. A list
    // cannot be renamed over a folder that holds a file.
    const std::string before = ReadFile(list).value_or("");
    std::optional<FullDisk> full;
    if (failing == Failing::Disk) {
      full.emplace();
    } else {
      fs::remove(list);
      ReplaceFile(list / "in the way", "");
    }
    EXPECT_EQ(TryChart(Fault::None), chart);
    full.reset();
    fs::remove_all(list);
    ReplaceFile(list, before);
    EXPECT_THAT(toasts, testing::Contains("The phone is full of storage space"));
    ReplaceFile(Cached(kChart), atPlace);
    const size_t asked = server.Requests(kChart).size();
    ASSERT_TRUE(Start());
    if (fetched) {
      // It takes room, and goes though the download fails.
      EXPECT_EQ(TryChart(Fault::NotFound), "(none)");
      EXPECT_FALSE(fs::exists(Cached(kChart)));
    }
    EXPECT_EQ(TryChart(Fault::None), chart);
    EXPECT_EQ(server.Requests(kChart).size(), asked + (fetched ? 2 : 0));
    ASSERT_TRUE(Start());
    EXPECT_EQ(TryChart(Fault::NotFound), chart);
  }
}

// A downloaded copy being read while a new one is renamed into its place: the read fails, and the new copy,
// which it was not checked against, stays.
TEST_F(ListedDownload, AHeldCopysReadDoesNotForgetANewCopyThatTookItsPlace) {
  EXPECT_EQ(TryChart(Fault::None), chart);
  Change(3, "changed");
  ResmgrNative& resmgr = ResmgrNative::Instance();
  ReplaceFile(Cached(kChart), "changed");
  std::optional<std::optional<std::string>> read;
  resmgr.BeginLoadTextAsset("resources", "Notes/1.txt",
                            [&](std::optional<std::string> text) { read = text; });
  // The new copy's record, as a download leaves it.
  ResInfo* file = resmgr.GetResInfo("resources", "Notes/1.txt");
  file->needupdate = false;
  file->heldHash.clear();
  ASSERT_TRUE(StepUntil([&] { return read.has_value(); }));
  EXPECT_TRUE(resmgr.CheckFileExist("resources", "Notes/1.txt"));
  EXPECT_EQ(ReadFile(Cached(kChart)), "changed");
  EXPECT_EQ(TryChart(Fault::NotFound), "changed");
}

// A list of files longer than any of ours is refused, and asked for again at the next start, not at every
// load of a file that it would name.
TEST_F(Download, AListTooLongToBeOursIsAskedForOnceAStart) {
  Files many;
  for (int number = 0; number < 70000; ++number)
    many[fmt::format("Notes/a-chart-of-a-long-name-{:05}.txt", number)] = "x";
  PublishResources(many);
  fs::remove_all(Cached(""));
  ASSERT_TRUE(Start());
  EXPECT_THAT(server.Requests("resources.ver.txt"), testing::SizeIs(1));
  for (int load = 0; load < 3; ++load) EXPECT_EQ(LoadText("Notes/a-chart-of-a-long-name-00001"), "(none)");
  EXPECT_THAT(server.Requests("resources.ver.txt"), testing::SizeIs(1));
  ASSERT_TRUE(Start());
  EXPECT_THAT(server.Requests("resources.ver.txt"), testing::SizeIs(2));
}

TEST_F(ListedDownload, AServerThatTricklesIsGivenUpInATimeFittedToTheFile) {
  const double start = Shared<Clock>().UnscaledTime();
  EXPECT_EQ(TryChart(Fault::Trickles), "(none)");
  const double seconds = Shared<Clock>().UnscaledTime() - start;
  EXPECT_GT(seconds, DownTaskRunner::kLeastSeconds);
  EXPECT_LT(seconds, DownTaskRunner::kLeastSeconds + 1);
  EXPECT_THAT(server.Requests(kChart), ElementsAre(0));
  EXPECT_EQ(TryChart(Fault::None), chart);
}

}  // namespace
}  // namespace lanefall
