/*
 * Runs whole starts against a package, a cache on disk and a test server, and checks which copy of
 * a table the game ends up reading. Publish changes what the server offers and Ship what the
 * package holds; the following Start then compares versions, downloads what differs and leaves the
 * cache for the start after it. Most effects therefore show only over two or three starts in a
 * row. The server's request log tells a file that was fetched again from one that was read from
 * the cache.
 */
#include "engine/base/clock.h"
#include "resources/site_test.h"

namespace lanefall {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using VersionCheck = SiteTest;

TEST_F(VersionCheck, AChangedTableIsInUseAfterTheNextStartAndIsFetchedOnce) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Table("Tables/Prices"), "shipped");
  EXPECT_THAT(server.Requests(kConfigList), IsEmpty());

  Publish(2, {{kTable, "changed"}, {"Tables/New.txt", "added"}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(Table(), "changed");
  EXPECT_EQ(Table("Tables/New"), "added");

  ASSERT_TRUE(Start());
  EXPECT_EQ(Table(), "changed");
  // The log spans all three starts, so a single request proves that the last start took the table
  // from the cache.
  EXPECT_EQ(server.Requests(kServedTable).size(), 1u);
  EXPECT_EQ(server.Requests(kConfigList).size(), 1u);
}

TEST_F(VersionCheck, ANewerPackageWinsOverDownloadsButAnOlderServerDoesNot) {
  Publish(2, {{kTable, "changed"}, {"Tables/New.txt", "added"}});
  ASSERT_TRUE(Start());
  Ship(3, {{kTable, "updated"}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(Table(), "updated");
  // Package 3 does not have this table, so the copy downloaded at version 2 still serves, while
  // the table that both have comes from the package.
  EXPECT_EQ(Table("Tables/New"), "added");
}

// Whichever file the server spoils, the game starts on what it holds, and the next start has the update.
class SpoiledUpdate : public SiteTest,
                      public testing::WithParamInterface<std::tuple<const char*, UnrulyServer::Fault>> {};

TEST_P(SpoiledUpdate, IsMadeUpForByTheNextStart) {
  const auto [path, fault] = GetParam();
  // Long enough for a fault to strike in the middle of the body, and different from the shipped
  // text.
  const std::string changed(4000, 'c');
  Publish(2, {{kTable, changed}});
  server.SetFault(path, fault);
  // The time is measured on the game's own clock, the one that also moves while a stalled server
  // is waited for.
  const double start = Shared<Clock>().UnscaledTime();
  ASSERT_TRUE(Start());
  EXPECT_LT(Shared<Clock>().UnscaledTime() - start, 16) << "no longer than a server that is not there";
  EXPECT_EQ(Table(), "shipped");
  EXPECT_FALSE(fs::exists(Cached(kServedTable)));
  // This also holds for an empty list of results, as it must when a spoiled version list means
  // that no table download is even begun.
  EXPECT_THAT(results, testing::Each(false));

  server.SetFault(path, Fault::None);
  ASSERT_TRUE(Start());
  EXPECT_EQ(Table(), changed);
}

using enum UnrulyServer::Fault;
// Three files times nine faults give 27 cases: the index of groups, the list of one group and the
// table itself are spoiled in turn.
INSTANTIATE_TEST_SUITE_P(Each, SpoiledUpdate,
                         testing::Combine(testing::Values("allver-182.ver.txt", "config-182.ver.txt",
                                                          "config-182/Tables/Prices.txt"),
                                          testing::Values(NotFound, RangeRefused, NotAFile, CutShort,
                                                          WrongBytes, Empty, StallsAtOnce, StallsHalfway,
                                                          Trickles)));

TEST_F(VersionCheck, AGroupListOfAnotherVersionIsAskedForAgain) {
  Publish(2, {{kTable, "changed"}});
  // The index announces version 2 while this list calls itself version 3. Its line for the table
  // is correct, so only the version in the header speaks against it.
  const std::string list = fmt::format("Ver:3|FileCount:1\n{}|{}|7\n", kTable, FileHash("changed"));
  server.Serve(kConfigList, list);
  ASSERT_TRUE(Start());
  EXPECT_EQ(Table(), "shipped");
  EXPECT_THAT(server.Requests(kServedTable), IsEmpty());

  // Publishing again puts the proper list back in place of the one served above, still at version
  // 2. The device must not have noted that version as done, or it would not ask.
  Publish(2, {{kTable, "changed"}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(Table(), "changed");
  EXPECT_EQ(server.Requests(kConfigList).size(), 2u);
}

TEST_F(VersionCheck, StartsWithNoServerAndWithNoNetwork) {
  Publish(2, {{kTable, "changed"}});
  // The temporary server is gone at the end of this statement, so nothing answers at the address
  // it gave.
  settings.server = UnrulyServer().Address();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Table(), "shipped");

  settings.server = server.Address();
  settings.device.network = Reachability::None;
  ASSERT_TRUE(Start());
  // The first start went to the dead address and the second had no network, so this server has not
  // been asked even for the index.
  EXPECT_THAT(server.Requests("allver-182.ver.txt"), IsEmpty());
}

// A list that is published wrongly, or reads as other files than it names, is refused whole: the device keeps
// the list it has, downloads nothing of it, and takes the next honest list of the same version.
TEST_F(VersionCheck, AListPublishedWronglyIsRefusedAndTheNextHonestOneIsTaken) {
  // The size matters: cutting two characters off the list turns its ending "120" and line break
  // into "12", which is still a valid number.
  const std::string changed(120, 'c');
  const std::string hash = FileHash(changed);
  const std::string honest = fmt::format("Ver:2|FileCount:1\n{}|{}|120\n", kTable, hash);
  const std::string absolute = temp.Path() / "absolute.txt";
  struct Case {
    const char* what;
    std::string list;
    // As the list of groups gives it; by default the list's own.
    std::optional<std::string> announcedHash;
    int announcedCount = 1;
  };
  // The first two cases announce the hash of the honest list, so the bytes served do not match it.
  // The others announce the hash of the very list they serve, so comparing hashes does not catch
  // them.
  const Case cases[] = {
      // It reads, with a size of 12.
      {"cut in its last line", honest.substr(0, honest.size() - 2), FileHash(honest)},
      {"other bytes than announced", honest + "\n", FileHash(honest)},
      {"a count that the groups' list does not give", honest, {}, 2},
      {"a count that its lines do not give",
       fmt::format("Ver:2|FileCount:2\n{}|{}|120\n", kTable, hash),
       {},
       2},
      {"an empty part", fmt::format("Ver:2|FileCount:2\n{}|{}|120\nTables//Prices.txt|{}|4\n", kTable, hash,
                                    FileHash("evil"))},
      {"a '.' part", fmt::format("Ver:2|FileCount:2\n{}|{}|120\nTables/./Prices.txt|{}|4\n", kTable, hash,
                                 FileHash("evil"))},
      {"a file where a folder stands",
       fmt::format("Ver:2|FileCount:2\n{}|{}|120\nTables|{}|4\n", kTable, hash, FileHash("evil"))},
      {"a name twice",
       fmt::format("Ver:2|FileCount:2\n{}|{}|120\n{}|{}|4\n", kTable, hash, kTable, FileHash("evil"))},
      {"a negative size", fmt::format("Ver:2|FileCount:1\n{}|{}|-120\n", kTable, hash)},
      {"a way out of the cache",
       fmt::format("Ver:2|FileCount:3\n{}|{}|120\n../../escaped.txt|{}|4\n{}|{}|4\n", kTable, hash,
                   FileHash("evil"), absolute, FileHash("evil"))},
  };
  for (const Case& spoiled : cases) {
    SCOPED_TRACE(spoiled.what);
    // Without this the honest list taken at the end of the previous case would already be held at
    // version 2, and the spoiled one would meet a different starting state.
    fs::remove_all(settings.data);
    Publish(2, {{kTable, changed}});
    // The odd names are really served, with the four bytes that the lists promise, so a download
    // of them would succeed and show up in the results instead of failing for want of a file.
    server.Serve("config-182/Tables//Prices.txt", "evil");
    server.Serve("config-182/Tables", "evil");
    // These replace files that Publish has just put up, so they have to come after it.
    server.Serve(kConfigList, spoiled.list);
    server.Serve("allver-182.ver.txt",
                 fmt::format("Ver:2\nconfig-182|{}|{}\n",
                             spoiled.announcedHash.value_or(FileHash(spoiled.list)), spoiled.announcedCount));
    ASSERT_TRUE(Start());
    EXPECT_EQ(Table(), "shipped");
    EXPECT_THAT(results, IsEmpty()) << "nothing of the list is downloaded";
    EXPECT_FALSE(fs::exists(temp.Path() / "escaped.txt"));

    // The version is still 2. The honest list is taken only if the refused one left no trace of
    // that version in the cache.
    Publish(2, {{kTable, changed}});
    ASSERT_TRUE(Start());
    EXPECT_EQ(Table(), changed);
    EXPECT_TRUE(fs::is_regular_file(Cached(kServedTable)));
    ASSERT_TRUE(Start());
    EXPECT_EQ(Table(), changed);
  }
}

// A device may hold a wrong list at the server's version: one taken before lists were checked, cut in its
// last line under the whole list's hash, or one announced under its own hash and then published anew. It asks
// for the list again, and the chart that the list names comes whole.
TEST_F(VersionCheck, AWrongListHeldAtTheServersVersionIsAskedForAgain) {
  std::string chart;
  // Forty lines of four bytes make 160, so the cut list below reads as a size of 16 and would
  // accept a tenth of the chart.
  for (int line = 0; line < 40; ++line) chart += fmt::format("{:03}\n", line);
  const std::string honest =
      fmt::format("Ver:2|FileCount:1\nNotes/1.txt|{}|{}\n", FileHash(chart), chart.size());
  const std::string cut = honest.substr(0, honest.size() - 2);
  const std::string config = fmt::format("Ver:2|FileCount:1\n{}|{}|7\n", kTable, FileHash("shipped"));
  // The config group is announced correctly throughout, which leaves the resources list as the
  // only one that can be at fault.
  const auto groups = [&](const std::string& resources) {
    return fmt::format("Ver:2\nconfig-182|{}|1\nresources|{}|1\n", FileHash(config), FileHash(resources));
  };
  for (const bool checked : {false, true}) {
    SCOPED_TRACE(checked ? "announced under its own hash" : "taken unchecked");
    fs::remove_all(settings.data);
    Publish(2, {{kTable, "shipped"}}, {{"Notes/1.txt", chart}});
    if (checked) {
      server.Serve("resources.ver.txt", cut);
      server.Serve("allver-182.ver.txt", groups(cut));
      ASSERT_TRUE(Start());
      // The version stays at 2 and only the announced hash changes, so the hash alone must make
      // the device ask again.
      Publish(2, {{kTable, "shipped"}}, {{"Notes/1.txt", chart}});
    } else {
      // As the version cache was left: the server's version and hash, and the size that the cut gave.
      ReplaceFile(Cached("vercache.ver.txt"), groups(honest));
      // The cached form has a fourth field for the flags, which published lists lack.
      ReplaceFile(Cached(kConfigList),
                  fmt::format("Ver:2|FileCount:1\n{}|{}|7|1\n", kTable, FileHash("shipped")));
      ReplaceFile(Cached("resources.ver.txt"), fmt::format("Ver:2|FileCount:1\nNotes/1.txt|{}|{}|19\n",
                                                           FileHash(chart), chart.size() / 10));
    }
    // Counted after the set-up, because one of the two ways has already asked for the list by now.
    // Of the two starts that follow, only the first may ask.
    const size_t asked = server.Requests("resources.ver.txt").size();
    ASSERT_TRUE(Start());
    EXPECT_EQ(LoadText("Notes/1"), chart);
    ASSERT_TRUE(Start());
    EXPECT_EQ(LoadText("Notes/1"), chart);
    EXPECT_EQ(server.Requests("resources.ver.txt").size(), asked + 1) << "asked for once more";
  }
}

// An older list could leave a file where a folder of the cache now stands, and every download below it failed
// on every start. The file goes, and the downloads come.
TEST_F(VersionCheck, AFileWhereAFolderOfTheCacheMustStandIsRemoved) {
  std::string chart;
  for (int line = 0; line < 40; ++line) chart += fmt::format("{:03}\n", line);
  // One is a folder inside a group, the other the folder of a whole group.
  for (const char* blocking : {"config-182/Tables", "resources"}) {
    SCOPED_TRACE(blocking);
    fs::remove_all(settings.data);
    ASSERT_TRUE(Start());
    // The blocking file is planted after a start has built the cache and before there is anything
    // to download, so the next start is the first to run into it.
    ReplaceFile(Cached(blocking), "an entry that an older list named so");
    Publish(2, {{kTable, "changed"}}, {{"Notes/1.txt", chart}});
    for (int start = 0; start < 2; ++start) {
      ASSERT_TRUE(Start());
      EXPECT_EQ(Table(), "changed");
      EXPECT_EQ(LoadText("Notes/1"), chart);
    }
    EXPECT_TRUE(fs::is_directory(Cached(blocking)));
    // The server goes back to version 1 so that the next round's first start, on an emptied cache,
    // finds the shipped state and not the update.
    Publish(1, {{kTable, "shipped"}});
  }
}

// A name from a table becomes a file of the cache in the same way.
TEST_F(VersionCheck, ANameThatIsNoFileOfItsOwnIsNotDownloaded) {
  PublishResources({{"Notes/1.txt", "chart"}});
  ASSERT_TRUE(Start());
  ResmgrNative& resmgr = ResmgrNative::Instance();
  // The proper name is downloaded first, so that the spellings below have a real file of the cache
  // to collide with.
  ASSERT_TRUE(Await<bool>([&](auto done) {
    resmgr.Download("resources", "Notes/1.txt",
                    [done](const DownResult& result) mutable { done(result.Succeeded()); });
  }));
  // Other spellings of the same file, its folder, a path below the file, a name ending in a slash,
  // one with the ending ".temp" and one that leaves the folder.
  for (const char* name : {"Notes//1.txt", "Notes/./1.txt", "./Notes/1.txt", "Notes", "Notes/1.txt/2.txt",
                           "Notes/", "Notes/2.txt.temp", "../escaped.txt"}) {
    SCOPED_TRACE(name);
    // The server has something to give under the name, so a failure comes from the refusal and not
    // from a missing file.
    server.Serve(fmt::format("resources/{}", name), "evil");
    EXPECT_FALSE(Await<bool>([&](auto done) {
      resmgr.Download("resources", name,
                      [done](const DownResult& result) mutable { done(result.Succeeded()); });
    }));
    // A refused name must not stay behind as a record either, or later checks would treat it as a
    // known file.
    EXPECT_FALSE(resmgr.CheckResInfoExist("resources", name));
  }
  EXPECT_EQ(LoadText("Notes/1"), "chart");
}

TEST_F(VersionCheck, ALostDownloadFallsBackToThePackageAndIsFetchedAgain) {
  Publish(2, {{kTable, "changed"}});
  ASSERT_TRUE(Start());
  // The cached lists still count the table as downloaded although its copy is gone. The first
  // start after the loss reads the package, and the one after that has fetched the table again.
  fs::remove(Cached(kServedTable));
  ASSERT_TRUE(Start());
  EXPECT_EQ(Table(), "shipped");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Table(), "changed");
}

TEST_F(VersionCheck, ANewTableThatCannotBeHadDoesNotHoldUpTheStart) {
  Publish(2, {{kTable, "shipped"}, {"Tables/New.txt", "added"}});
  // The other table is the same as in the package, so the missing new one is all that could hold
  // up the start.
  server.SetFault("config-182/Tables/New.txt", Fault::NotFound);
  EXPECT_TRUE(Start());
  EXPECT_EQ(Table("Tables/New"), "(none)");
}

TEST_F(VersionCheck, SaysSoWhenThereIsNoUsableConfiguration) {
  settings.device.network = Reachability::None;
  Ship(1, {{kTable, "shipped"}, {"Tables/Other.txt", "other"}});
  // The package's list still names this table and its other table is intact, but with no network
  // to fetch the missing one a partial package is not enough.
  fs::remove(settings.package / kServedTable);
  EXPECT_FALSE(Start());
  fs::remove_all(settings.package);
  EXPECT_FALSE(Start());

  settings.device.network = Reachability::Wifi;
  EXPECT_TRUE(Start()) << "the server can stand in for the package";
}

TEST_F(VersionCheck, ADamagedCacheIsRebuilt) {
  Publish(2, {{kTable, "changed"}});
  // The second round damages the group's list while the index that the first round rebuilt is
  // good, so each must be recovered without the help of the other.
  for (const char* file : {"vercache.ver.txt", kConfigList}) {
    ReplaceFile(Cached(file), "Ver:garbage");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Table(), "changed") << file;
  }
}

TEST_F(VersionCheck, ACacheThatCannotBeWrittenIsReportedAndTheStartGoesOn) {
  // With a plain file in this place no folder can be made there, so whatever the start tries to
  // write below it fails.
  ReplaceFile(settings.data / "vercache", "a file in the folder's place");
  Publish(2, {{kTable, "changed"}});
  ASSERT_TRUE(Start());
  EXPECT_EQ(Table(), "shipped");
  EXPECT_THAT(toasts, Contains("The phone is full of storage space"));
  // Exactly one download was tried and failed; it is not repeated within the same start.
  EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(VersionCheck, ASecondCheckDoesNotDisturbARunningDownload) {
  PublishResources({{"Notes/1.txt", "chart"}});
  ASSERT_TRUE(Start());
  const auto* chart = Await<const std::string*>([](auto answer) {
    ResourceManager::Instance().LoadText("Notes/1", answer);
    // Called straight after the load was asked for and before Await lets time pass, so the check
    // begins while the chart is still on its way.
    VersionMgr::Instance().StartVersionCheck();
  });
  // Pointee does not match a null pointer, so a load that answers with nothing fails here without
  // being read.
  EXPECT_THAT(chart, testing::Pointee(std::string("chart")));
  EXPECT_TRUE(ResmgrNative::Instance().CheckFileExist("resources", "Notes/1.txt"));
}

}  // namespace
}  // namespace lanefall
