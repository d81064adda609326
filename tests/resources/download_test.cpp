#include "engine/base/clock.h"
#include "resources/site_test.h"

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

TEST_F(Download, NoBadAnswerToAResumedRequestEndsUpInTheFile) {
  for (const Fault fault : {Fault::NotFound, Fault::BadRequest, Fault::RangeRefused, Fault::NotAFile,
                            Fault::ShortRange, Fault::WrongRange, Fault::Empty}) {
    SCOPED_TRACE(static_cast<int>(fault));
    fs::remove_all(Cached(""));
    ASSERT_TRUE(Start());
    TryChart(Fault::CutShort);
    EXPECT_EQ(TryChart(fault), "(none)");
    EXPECT_FALSE(fs::exists(Cached(kChart)));
    EXPECT_EQ(TryChart(Fault::None), chart);
  }
}

TEST_F(Download, ATemporaryFileThatIsTooLongIsDropped) {
  ReplaceFile(Cached(kChart) += ".temp", chart + "and more");
  EXPECT_EQ(TryChart(Fault::None), "(none)");
  EXPECT_EQ(TryChart(Fault::None), chart);
}

TEST_F(Download, AStalledTransferIsResumedTwiceAndThenGivenUp) {
  const double start = Shared<Clock>().UnscaledTime();
  Shared<Clock>().SetTimeScale(0);
  EXPECT_EQ(TryChart(Fault::StallsHalfway), "(none)");
  EXPECT_GE(Shared<Clock>().UnscaledTime() - start, 15);
  EXPECT_THAT(server.Requests(kChart), ElementsAre(0, 2000, 3000));
}

TEST_F(Download, AFailedWriteFailsTheDownloadAndTellsThePlayer) {
  const fs::path tempFile = Cached(kChart) += ".temp";
  fs::create_directories(tempFile.parent_path());
  fs::create_symlink("/dev/full", tempFile);
  EXPECT_EQ(TryChart(Fault::None), "(none)");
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

  resmgr.queue.ClearTaskState();
  EXPECT_EQ(LoadText("Notes/a"), "a");
  resmgr.Download("resources", "Notes/b.txt", {});
  EXPECT_EQ(resmgr.queue.taskState.ToString(), "1/2");
  EXPECT_FALSE(resmgr.SaveToCache("../outside", "x"));
}

TEST_F(Download, ACallbackMayClearTheQueue) {
  server.SetFault("resources/Notes/2.txt", Fault::StallsAtOnce);
  ResmgrNative& resmgr = ResmgrNative::Instance();
  resmgr.Download("resources", "Notes/1.txt", [&](const DownResult&) { resmgr.ClearTask(); });
  resmgr.Download("resources", "Notes/2.txt", [](const DownResult&) { ADD_FAILURE() << "was dropped"; });
  EXPECT_TRUE(Await<bool>([](auto idle) { Queue().WaitForTaskFinish([idle]() mutable { idle(true); }); }));
}

TEST_F(Download, AChartThatTheServerChangedIsStillReadFromTheDevice) {
  EXPECT_EQ(TryChart(Fault::None), chart);
  PublishResources({{"Notes/1.txt", "another"}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(LoadText("Notes/1"), chart);
}

}  // namespace
}  // namespace lanefall
