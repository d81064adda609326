/*
 * These tests check that faults in the song catalogue are refused with the file and line where
 * they stand. The first builds a tiny songs folder and swaps in one bad row after another. The
 * second loads the real catalogue, changes it in memory and checks the tables that refer to it.
 */
#include "bake/music/catalogue.h"

#include "bake/files.h"
#include "engine/base/temp_folder.h"
#include "support/folders.h"

namespace lanefall {
namespace {

using namespace bake;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Catalogue, AFaultyRowIsRefusedWithItsLine) {
  const TempFolder folder;
  WriteOutput(folder.Path() / "albums.tsv", "Id\tKey\n8\talbum\n");
  // An empty score is enough: the catalogue wants the file to exist, and the good row that uses it
  // is accepted.
  WriteOutput(folder.Path() / "tune.abc", "");
  // The rows stop before the last columns, so cells left out at the end count as empty. That is
  // why "coins" fails for want of a price. The last row names album 9, while albums.tsv has just
  // 8.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"1001\ttune\t1\tfree\tyes", "another song has this id"},
      {"1002\tlost\t1\tfree\tyes", "no score"},
      {"1002\ttune\t1\tcoins\tyes", "a song has a price"},
      {"1002\ttune\t1\tfree\tno\t9", "no album 9"},
  };
  for (const auto& [row, fault] : cases) {
    WriteOutput(folder.Path() / "catalogue.tsv",
                fmt::format("Id\tScore\tHard\tUnlock\tListed\tAlbum\tName\tAuthor\tPrice\tTag\tType\tGenres\n"
                            "1001\ttune\t1\tfree\tyes\n{}\n",
                            row));
    EXPECT_THAT([&] { ReadCatalogue(folder.Path()); },
                ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("catalogue.tsv:3: {}", fault))));
  }
}

TEST(Catalogue, APoolMayNotNameASongThatOnlyAnAlbumHolds) {
  Catalogue catalogue = ReadCatalogue(SourceFolder() / "content/songs");
  // The loop needs a reference, or it would change copies. Once no song is listed, a pool in
  // GlobalData.tsv has nothing valid to name. The pattern leaves the line number open, as the real
  // table may grow.
  for (Song& song : catalogue.songs) song.listed = false;
  EXPECT_THAT([&] { CheckSongReferences(catalogue, SourceFolder() / "content"); },
              ThrowsMessage<std::runtime_error>(ContainsRegex("GlobalData.tsv:[0-9]+: no listed song")));
}

}  // namespace
}  // namespace lanefall
