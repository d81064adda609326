/*
 * Checks how version lists turn from text into records and back, with no files or network
 * involved. Published lists and the index of groups come from the server and are read with some
 * tolerance of form, while the cached form is strict and carries flags for each file. VerInfo
 * takes a parsed list and writes it out again for the cache.
 */
#include "resources/version/version_text.h"

#include <gtest/gtest.h>

#include "resources/version/ver_info.h"

namespace lanefall {
namespace {

using Format = FileList::Format;

TEST(VersionText, HashIsBase64OfSha1) { EXPECT_EQ(FileHash("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0="); }

TEST(VersionText, PublishedListsAreReadLeniently) {
  // A byte order mark, Windows line ends, an empty line, "@" as separator and a surplus field are
  // all accepted, and writing the list out again drops them.
  const auto list = FileList::Parse(
      "\xEF\xBB\xBFVer:7|FileCount:2\r\n\r\na.txt@h1@10\r\nb/c.txt|h2|20|more\n", Format::Published);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->ToText(Format::Published), "Ver:7|FileCount:2\na.txt|h1|10\nb/c.txt|h2|20\n");
}

TEST(VersionText, MalformedTextsGiveNothing) {
  // In order: a version that is no number, a header without its count, a line without its size,
  // letters after a number, a number beyond 32 bits, and a web page in place of a list.
  for (const char* text : {"Ver:x|FileCount:1", "Ver:1", "a|h", "a|h|1x", "a|h|99999999999", "<html>"}) {
    EXPECT_FALSE(FileList::Parse(text, Format::Published)) << text;
  }
  // The cached form needs the flags as a fourth field and does not take "@" as separator.
  for (const char* text : {"a|h|1", "a@h@1@2"}) EXPECT_FALSE(FileList::Parse(text, Format::Cached)) << text;
  // Names that a file system takes for another file, or for none of its own.
  for (const char* text : {"a/b|h|1\na//b|h|1", "a/./b|h|1", "./a|h|1", "a/|h|1", "a/b|h|1\na|h|1",
                           "a|h|1\na/b/c|h|1", "a|h|1\na|h|2", "a.temp|h|1", "../a|h|1", "a|h|-1"}) {
    EXPECT_FALSE(FileList::Parse(text, Format::Published)) << text;
  }
  EXPECT_FALSE(FileList::Parse("a|h|1|1\na/b|h|1|2", Format::Cached));
  // Sharing the first letters with a folder is no clash: "ab" and "a.b" may stand beside "a/b". A
  // size of 0 is allowed too.
  EXPECT_TRUE(FileList::Parse("a/b|h|1\nab|h|1\na.b|h|1\nb/a|h|0", Format::Published));
  for (const char* text : {"", "\n", "g|h|1", "Ver:", "Ver:1\ng|h", "Ver:1\ng|h|x"})
    EXPECT_FALSE(GroupIndex::Parse(text)) << text;
}

TEST(VersionText, CacheKeepsStatesMarksAndOrder) {
  // A downloaded copy that waits for a newer one keeps its own hash and size after the flags.
  const std::string text = "Ver:3|FileCount:3\nz|h|1|1\nm|h|2|18|g|5\na||0|19\n";
  VerInfo record;
  record.Read(FileList::Parse(text, Format::Cached).value(), Format::Cached);
  EXPECT_FALSE(record.Find("z")->needupdate);
  EXPECT_TRUE(record.Find("m")->needupdate);
  EXPECT_EQ(record.Find("m")->state, ResState_UseDownloaded);
  EXPECT_EQ(record.Find("m")->heldHash, "g");
  EXPECT_EQ(record.Find("m")->heldSize, 5);
  // The lines come back in the order they were read, z before m before a, and are not sorted by
  // name.
  EXPECT_EQ(record.CacheText(), text);
  // Where they mean nothing, or cannot be read, they are passed over.
  for (const char* line : {"m|h|2|2|g|5", "m|h|2|18|g", "m|h|2|18|g|x", "m|h|2|18||5", "m|h|2|18|g|-1"}) {
    VerInfo other;
    other.Read(FileList::Parse(line, Format::Cached).value(), Format::Cached);
    EXPECT_EQ(other.Find("m")->heldHash, "") << line;
  }
}

TEST(VersionText, TheLargestCountsStayWhatTheyAre) {
  const auto index = GroupIndex::Parse("Ver:2147483647\ng|h|2147483647\n");
  ASSERT_TRUE(index);
  EXPECT_EQ(index->lines.at(0).fileCount, 2147483647);
  VerInfo record;
  record.Read(FileList::Parse("Ver:2147483647|FileCount:2147483647\na|h|1|1\n", Format::Cached).value(),
              Format::Cached);
  // The count already stands at the largest int, so one more would overflow. It stays as it is
  // while the new file is still recorded.
  record.Add({.name = "b"});
  EXPECT_EQ(record.groupfilecount, 2147483647);
  EXPECT_EQ(record.CacheText(), "Ver:2147483647|FileCount:2147483647\na|h|1|1\nb||0|1\n");
}

}  // namespace
}  // namespace lanefall
