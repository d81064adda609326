/*
 * Tests file helpers, digests and zip archives on real files in a temporary folder. Most file
 * tests set up a folder of the program's own beside one outside it, put links, pipes or folders
 * where a file is expected, and then check that what lies outside is unchanged. The obstacle tests
 * start from an empty folder in each round, so the cases do not affect one another.
 */
#include "engine/storage/files.h"

#include <functional>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "engine/base/temp_folder.h"
#include "engine/storage/archive.h"
#include "engine/storage/digest.h"

namespace lanefall {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Files, ReplacingLeavesNoDraftBehind) {
  const TempFolder temp;
  const auto file = temp.Path() / "a/b.txt";
  EXPECT_FALSE(ReadFile(file));
  EXPECT_TRUE(ReplaceFile(file, "a long first text"));
  EXPECT_TRUE(ReplaceFile(file, "short"));
  // Fails because a folder has that name. The listing at the end shows that this attempt left no
  // draft either.
  EXPECT_FALSE(ReplaceFile(temp.Path() / "a", "a folder is in the way"));
  EXPECT_FALSE(ReadFile(temp.Path() / "a"));
  EXPECT_EQ(ReadFile(file), "short");
  EXPECT_THAT(ListFiles(temp.Path()), ElementsAre(file));
}

// What lies at one of the game's own names that it did not put there: the game neither follows it out of its
// folder nor waits on it.
TEST(Files, OwnFilesAreNeverLinksOrPipes) {
  const TempFolder temp;
  const fs::path outside = temp.Path() / "outside", inside = temp.Path() / "inside", name = inside / "file";
  const struct {
    const char* obstacle;
    std::function<void()> make;
    bool replaced;
  } cases[] = {
      {"a link to a file outside", [&] { fs::create_symlink(outside / "theirs", name); }, true},
      {"a link to nowhere outside", [&] { fs::create_symlink(outside / "none", name); }, true},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(name.c_str(), 0644), 0); }, true},
      {"a folder", [&] { fs::create_directories(name / "below"); }, false},
  };
  for (const auto& [obstacle, make, replaced] : cases) {
    SCOPED_TRACE(obstacle);
    fs::remove_all(temp.Path());
    ASSERT_TRUE(ReplaceFile(outside / "theirs", "theirs"));
    fs::create_directories(inside);
    make();
    EXPECT_FALSE(ReadOwnFile(name));
    EXPECT_FALSE(OpenOwnInput(name).is_open());
    EXPECT_EQ(OpenOwnFile(name, O_RDONLY), -1);
    // Even in append mode nothing of the obstacle is kept: a link or pipe gives way to a new file
    // that holds just "ours", while a folder stays and the write fails.
    EXPECT_EQ(static_cast<bool>(OpenOwnOutput(name, std::ios::app) << "ours"), replaced);
    EXPECT_EQ(ReadOwnFile(name), replaced ? std::optional<std::string>("ours") : std::nullopt);
    EXPECT_THAT(ListFiles(outside), ElementsAre(outside / "theirs"));
    EXPECT_EQ(ReadFile(outside / "theirs"), "theirs");
  }
}

TEST(Files, AReplacedFileTakesThePlaceOfALinkAndLeavesWhatItPointedTo) {
  const TempFolder temp;
  const fs::path theirs = temp.Path() / "theirs", link = temp.Path() / "mine";
  ReplaceFile(theirs, "theirs");
  fs::create_symlink(theirs, link);
  // Plants a second link under the name of a draft: the path, this thread's id and "new". Writing
  // the draft through it would change the other file.
  fs::create_symlink(theirs, fs::path(fmt::format("{}.{}.new", link.string(), gettid())));
  EXPECT_TRUE(ReplaceFile(link, "mine"));
  EXPECT_EQ(ReadOwnFile(link), "mine");
  EXPECT_EQ(ReadFile(theirs), "theirs");
}

TEST(Files, OnlyDraftsAreRemovedAsStale) {
  const TempFolder temp;
  // None of these counts as a draft: two have no number before "new" or one with a letter in it,
  // one has nothing before its number, and one does not end in "new".
  const std::vector<fs::path> kept = {temp.Path() / "a.txt", temp.Path() / "b/1001.mp3.new",
                                      temp.Path() / "b/x.12a.new", temp.Path() / "b/.5.new"};
  for (const fs::path& file : kept) ReplaceFile(file, "kept");
  for (const char* draft : {"a.txt.4242.new", "b/1001.mp3.17.new", "b/c/list.ver.txt.9.new"}) {
    ReplaceFile(temp.Path() / draft, "draft");
  }
  EXPECT_EQ(RemoveStaleDrafts(temp.Path()), 3);
  // The list is sorted by path, which puts ".5.new" ahead of "1001.mp3.new".
  EXPECT_EQ(ListFiles(temp.Path()), (std::vector<fs::path>{kept[0], kept[3], kept[1], kept[2]}));
}

TEST(Files, OnlyLinksAndSpecialFilesAreRemovedAsForeign) {
  const TempFolder temp;
  const fs::path outside = temp.Path() / "outside", inside = temp.Path() / "inside";
  ReplaceFile(outside / "theirs", "theirs");
  const std::vector<fs::path> kept = {inside / "a.txt", inside / "b/c.mp3"};
  for (const fs::path& file : kept) ReplaceFile(file, "ours");
  fs::create_directories(inside / "empty");
  fs::create_symlink(outside / "theirs", inside / "link");
  // Only the link itself may go; following it would empty the folder outside.
  fs::create_symlink(outside, inside / "b/folder");
  fs::create_symlink(outside / "none", inside / "b/nowhere");
  ASSERT_EQ(mkfifo((inside / "b/pipe").c_str(), 0644), 0);
  // Three links and one pipe. Regular files and the empty folder stay.
  EXPECT_EQ(RemoveForeignEntries(inside), 4);
  EXPECT_EQ(ListFiles(inside), kept);
  EXPECT_TRUE(fs::is_directory(inside / "empty"));
  for (const char* gone : {"link", "b/folder", "b/nowhere", "b/pipe"}) {
    // Asks about the link itself. A plain exists() follows links, and would call a dangling one
    // gone while it was still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(inside / gone))) << gone;
  }
  EXPECT_EQ(ReadFile(outside / "theirs"), "theirs");
}

TEST(Files, AnEntryOfTheWrongKindIsRemovedAndMadeAgain) {
  const TempFolder temp;
  const fs::path outside = temp.Path() / "outside", name = temp.Path() / "inside/name";
  const struct {
    const char* found;
    std::function<void()> make;
    EntryKind kind;
    // Whether anything stands at the name afterwards. A wrong entry is replaced by a new folder
    // where a folder is wanted, but is only removed where a file is wanted, since the file is left
    // to whoever writes it.
    bool left;
  } cases[] = {
      {"a file where a folder must be", [&] { ReplaceFile(name, "x"); }, EntryKind::Folder, true},
      {"a link to a folder outside", [&] { fs::create_symlink(outside, name); }, EntryKind::Folder, true},
      {"a folder where a file must be", [&] { ReplaceFile(name / "in/it", "x"); }, EntryKind::File, false},
      {"a link to a file outside", [&] { fs::create_symlink(outside / "f", name); }, EntryKind::File, false},
      {"a file where a file must be", [&] { ReplaceFile(name, "x"); }, EntryKind::File, true},
  };
  for (const auto& [found, make, kind, left] : cases) {
    SCOPED_TRACE(found);
    fs::remove_all(temp.Path());
    ReplaceFile(outside / "f", "theirs");
    fs::create_directories(name.parent_path());
    make();
    EXPECT_TRUE(KeepKind(name, kind));
    const fs::file_status status = fs::symlink_status(name);
    EXPECT_EQ(fs::exists(status), left);
    if (left) {
      EXPECT_EQ(fs::is_directory(status), kind == EntryKind::Folder);
    }
    EXPECT_THAT(ListFiles(outside), ElementsAre(outside / "f"));
  }
}

TEST(Files, OnlyPathsThatStayInsideAreSafe) {
  // Dots inside a longer name are allowed; only a part that is exactly ".." climbs.
  for (const char* path : {"a", "Songs/1001 mix.mp3", "a..b/..c"})
    EXPECT_TRUE(IsSafeRelativePath(path)) << path;
  // "a/.." is refused although it does not leave the folder, and so are backslashes and line
  // breaks.
  for (const char* path : {"", "/etc/passwd", "..", "../a", "a/../../b", "a/..", "a\\b", "a\nb"}) {
    EXPECT_FALSE(IsSafeRelativePath(path)) << path;
  }
}

TEST(Digest, MatchesTheStandardVectors) {
  EXPECT_EQ(ToBase64(Sha1("abc")), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
  // Lengths 0 to 3 cover no padding, two signs, one sign and a full group. Empty text decodes to
  // empty bytes, which is not a failure.
  for (const char* bytes : {"", "f", "fo", "foo"}) EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  for (const char* text : {"Zg=", "Z!==", "    "}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Archive, ReadsEntriesAndRefusesDamage) {
  const TempFolder temp;
  const auto file = temp.Path() / "songs.zip";
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  zip_dir_add(zip, "Songs", 0);
  const zip_int64_t entry = zip_file_add(zip, "Songs/one.txt", zip_source_buffer(zip, "melody", 6, 0), 0);
  // Stored without compression, so that "melody" can be found in the raw bytes and changed below.
  zip_set_file_compression(zip, entry, ZIP_CM_STORE, 0);
  zip_close(zip);

  const auto archive = Archive::Open(file);
  ASSERT_TRUE(archive);
  // The folder entry added above is not listed.
  EXPECT_THAT(archive->Names(), ElementsAre("Songs/one.txt"));
  EXPECT_EQ(archive->Read("Songs/one.txt"), "melody");
  EXPECT_FALSE(archive->Read("Songs/two.txt"));

  std::string bytes = *ReadFile(file);
  // A zip file ends with a record of at least 22 bytes that leads to its directory, so losing 30
  // bytes takes that record away and the archive cannot be opened.
  EXPECT_FALSE(Archive::FromBytes("cut", bytes.substr(0, bytes.size() - 30)));
  EXPECT_FALSE(Archive::FromBytes("empty", ""));
  // Changes one letter of the content and nothing else. The archive still opens, but the entry no
  // longer fits its checksum and cannot be read.
  bytes[bytes.find("melody")] = 'M';
  EXPECT_FALSE(Archive::FromBytes("changed", bytes)->Read("Songs/one.txt"));
}

}  // namespace
}  // namespace lanefall
