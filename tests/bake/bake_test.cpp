/*
 * These tests run the baking frame on a tiny content folder and look at the files and the report
 * it leaves. Run makes a new Bake with three steps, for tables, languages and songs, so two runs
 * in one test share nothing but the content, output and cache folders. That is what lets the tests
 * tell cached work from fresh work, by looking for "baking" lines in the report. One test calls
 * RunJobs and Cached directly to see how parallel jobs share a result.
 */
#include "bake/bake.h"

#include <atomic>
#include <sstream>

#include <gmock/gmock.h>

#include "bake/text/languages.h"
#include "bake/text/tables.h"
#include "core/language/languages.h"
#include "engine/base/temp_folder.h"
#include "engine/storage/archive.h"
#include "resources/version/version_text.h"

namespace lanefall::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// A small step whose "song" is just the bytes of a text file. It takes the usual path: look for
// the result in the cache under a name and a recipe, make it if it is not there, then hand it to
// an archive and a group.
void BakeSongs(Bake& bake) {
  bake.ForEach(bake.Sources("songs", ".txt"), [&](const fs::path& file) {
    const std::string name = file.stem().string() + ".mp3";
    // The recipe includes the source file, so a changed text leads to a new result. The lambda
    // runs when the cache has no usable entry.
    Files made = bake.Cached(name, Recipe("song", 1).AddFile(file), [&] {
      return Files{{"mp3", ReadSource(file)}};
    });
    bake.Out().AddToArchive("Songs", name, made["mp3"]);
    // Server-only files are listed in the server's version file but not in the package's, which
    // therefore counts 0 files below.
    bake.Out().AddToGroup(Group::kResources, "Songs/" + name, made["mp3"], Shipping::kServerOnly);
  });
}

class BakeFrame : public testing::Test {
 protected:
  BakeFrame() {
    // Two heading rows, a comment and one data row. The baked table keeps both headings and drops
    // the comment.
    Write("tables/Prices.tsv", "Id\tPrice\nId\tPrice\n# a comment\n1\t10\n");
    Write("songs/a.txt", "la");
    Write("songs/b.txt", "lo");
  }

  void Write(const std::string& name, const std::string& text) { WriteOutput(folders.content / name, text); }
  std::string Output(const std::string& name) { return ReadSource(folders.out / name); }

  bool Run() {
    std::ostringstream stream;
    const Step steps[] = {BakeTables, BakeLanguages, BakeSongs};
    const bool baked = Bake(folders, stream).Run(steps);
    // Replaces the previous report, so after several runs the checks see just the last one.
    report = stream.str();
    return baked;
  }

  static std::string LanguageHeader() { return fmt::format("Key\t{}\n", fmt::join(kLanguageNames, "\t")); }
  // A row whose last language has a text of its own.
  static std::string LanguageRow(std::string row, const std::string& text, const std::string& last) {
    // Starts at 1 because the last language is added separately: with three languages the row gets
    // text, text, last.
    for (int column = 1; column < kLanguageCount; ++column) row += "\t" + text;
    return row + "\t" + last + "\n";
  }

  TempFolder temp;
  BakeFolders folders{temp.Path() / "content", temp.Path() / "out", temp.Path() / "cache"};
  std::string report;
};

TEST_F(BakeFrame, WritesArchivesGroupsAndVersionFilesThatAgree) {
  ASSERT_TRUE(Run()) << report;
  EXPECT_EQ(Output("package/config-182/Tables/Prices.txt"), "Id\tPrice\nId\tPrice\n1\t10\n");
  EXPECT_EQ(Archive::Open(folders.out / "package/AssetBundle/songs")->Read("b.mp3"), "lo");
  EXPECT_EQ(Output("package/resources.ver.txt"), "Ver:1|FileCount:0\n");

  const std::string list = Output("server/android/resources.ver.txt");
  // The last field is the size in bytes, 2 for both "la" and "lo".
  EXPECT_EQ(list, fmt::format("Ver:2|FileCount:2\nSongs/a.mp3|{}|2\nSongs/b.mp3|{}|2\n", FileHash("la"),
                              FileHash("lo")));
  // The overall version file holds the hash of the list itself, so it must be written after the
  // list is final.
  EXPECT_THAT(Output("server/android/allver-182.ver.txt"), HasSubstr("resources|" + FileHash(list) + "|2\n"));
}

TEST_F(BakeFrame, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
  ASSERT_TRUE(Run());
  ASSERT_TRUE(Run());
  // The space before the 0 matters: without it "10 changed" would match too.
  EXPECT_THAT(report, AllOf(Not(HasSubstr("baking")), HasSubstr(" 0 changed")));

  Write("songs/c.txt", "li");
  fs::remove(folders.content / "songs/a.txt");
  ASSERT_TRUE(Run());
  EXPECT_THAT(report, AllOf(HasSubstr("baking c.mp3"), Not(HasSubstr("baking b.mp3"))));
  // The output of a deleted source has to go as well, not just its line in the list.
  EXPECT_FALSE(fs::exists(folders.out / "server/android/resources/Songs/a.mp3"));
}

TEST_F(BakeFrame, ADamagedCacheEntryIsMadeAgain) {
  ASSERT_TRUE(Run());
  // Cutting the entries in half leaves them present but unreadable. They have to be noticed and
  // made again, and since the new bytes equal the old output, nothing counts as changed.
  for (const auto& entry : fs::directory_iterator(folders.cache))
    fs::resize_file(entry, entry.file_size() / 2);
  ASSERT_TRUE(Run());
  EXPECT_THAT(report, AllOf(HasSubstr("baking a.mp3"), HasSubstr(" 0 changed")));
}

// Sixteen jobs ask for the same name and recipe. The first makes the result and the others must
// wait for it. The counter is atomic because the making may run on another thread, and the size
// check would show a job that got an unfinished result.
TEST_F(BakeFrame, JobsThatWantOneResultMakeItOnce) {
  std::ostringstream stream;
  Bake bake(folders, stream);
  std::atomic<int> made = 0;
  bake.RunJobs(16, [&](size_t) {
    Files files = bake.Cached("slow", Recipe("slow", 1), [&] {
      ++made;
      return Files{{"big", std::string(1 << 20, 'x')}};
    });
    EXPECT_EQ(files["big"].size(), 1u << 20);
  });
  EXPECT_EQ(made, 1);
}

TEST_F(BakeFrame, NamesEveryFaultWithItsLineAndWritesNothing) {
  Write("tables/Wide.tsv", "Id\nId\n\n1\t2\n");
  Write("languages/a.tsv", LanguageHeader() + LanguageRow("good", "{0} of {1}", "{1}, {0}") +
                               LanguageRow("empty", "text", "") + LanguageRow("lost", "{0} coins", "coins") +
                               "short\ttext\n");
  // A key must be unique across files, not just within one.
  Write("languages/b.tsv", LanguageHeader() + LanguageRow("good", "again", "again"));
  Write("languages/c.tsv", "Key\tEnglish\n");
  EXPECT_FALSE(Run());
  // One fault in Wide.tsv, three in a.tsv and one each in b.tsv and c.tsv make six. The faulty
  // table does not keep the language step from reporting its own.
  for (const char* fault :
       {"Wide.tsv:4: 2 cells", "a.tsv:3: Hindi is empty", "a.tsv:4: Hindi has other placeholders",
        "a.tsv:5: 2 cells", "b.tsv:2: the key good already stands", "c.tsv:1:", "6 error(s)"}) {
    EXPECT_THAT(report, HasSubstr(fault));
  }
  EXPECT_FALSE(fs::exists(folders.out));
}

}  // namespace
}  // namespace lanefall::bake
