#include "engine/storage/files.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "engine/base/temp_folder.h"
#include "engine/storage/archive.h"
#include "engine/storage/digest.h"

namespace lanefall {
namespace {

using testing::ElementsAre;

TEST(Files, ReplacingLeavesNoDraftBehind) {
  const TempFolder temp;
  const auto file = temp.Path() / "a/b.txt";
  EXPECT_FALSE(ReadFile(file));
  EXPECT_TRUE(ReplaceFile(file, "a long first text"));
  EXPECT_TRUE(ReplaceFile(file, "short"));
  EXPECT_FALSE(ReplaceFile(temp.Path() / "a", "a folder is in the way"));
  EXPECT_FALSE(ReadFile(temp.Path() / "a"));
  EXPECT_EQ(ReadFile(file), "short");
  EXPECT_THAT(ListFiles(temp.Path()), ElementsAre(file));
}

TEST(Files, OnlyPathsThatStayInsideAreSafe) {
  for (const char* path : {"a", "Songs/1001 mix.mp3", "a..b/..c"})
    EXPECT_TRUE(IsSafeRelativePath(path)) << path;
  for (const char* path : {"", "/etc/passwd", "..", "../a", "a/../../b", "a/..", "a\\b", "a\nb"}) {
    EXPECT_FALSE(IsSafeRelativePath(path)) << path;
  }
}

TEST(Digest, MatchesTheStandardVectors) {
  EXPECT_EQ(ToBase64(Sha1("abc")), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
  for (const char* bytes : {"", "f", "fo", "foo"}) EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  for (const char* text : {"Zg=", "Z!==", "    "}) EXPECT_FALSE(FromBase64(text)) << text;
}

TEST(Archive, ReadsEntriesAndRefusesDamage) {
  const TempFolder temp;
  const auto file = temp.Path() / "songs.zip";
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE, nullptr);
  zip_dir_add(zip, "Songs", 0);
  const zip_int64_t entry = zip_file_add(zip, "Songs/one.txt", zip_source_buffer(zip, "melody", 6, 0), 0);
  zip_set_file_compression(zip, entry, ZIP_CM_STORE, 0);
  zip_close(zip);

  const auto archive = Archive::Open(file);
  ASSERT_TRUE(archive);
  EXPECT_THAT(archive->Names(), ElementsAre("Songs/one.txt"));
  EXPECT_EQ(archive->Read("Songs/one.txt"), "melody");
  EXPECT_FALSE(archive->Read("Songs/two.txt"));

  std::string bytes = *ReadFile(file);
  EXPECT_FALSE(Archive::FromBytes("cut", bytes.substr(0, bytes.size() - 30)));
  EXPECT_FALSE(Archive::FromBytes("empty", ""));
  bytes[bytes.find("melody")] = 'M';
  EXPECT_FALSE(Archive::FromBytes("changed", bytes)->Read("Songs/one.txt"));
}

}  // namespace
}  // namespace lanefall
