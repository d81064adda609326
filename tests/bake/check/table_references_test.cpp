/*
 * The test copies the real content, breaks a few references in the copy and expects a report of
 * exactly those. The check runs directly on a Bake, without Run, and compares the copied tables
 * with the art and effects that were already baked. Its faults are collected in the report, so one
 * pass has to name them all.
 */
#include "bake/check/table_references.h"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/temp_folder.h"
#include "support/folders.h"

namespace lanefall::bake {
namespace {

namespace fs = std::filesystem;

TEST(TableReferences, EveryDanglingNameIsReportedWithItsLine) {
  const TempFolder folder;
  const fs::path content = folder.Path() / "content";
  fs::copy(SourceFolder() / "content", content, fs::copy_options::recursive);
  WriteOutput(content / "tables/SkinData.tsv",
              "titles\nSkinId\tBgId\tSkinName\tIconImage\n"
              "1\t101,102\tskin_ocean\tskin_ocean\n"
              "2\t101,999\tno_key\tno_head\n");
  WriteOutput(content / "tables/ClickEffectData.tsv",
              "titles\nSkinId\tClickEffectId\n1\t0\n2\thit_ocean,no_hit\n");
  fs::remove(content / "covers/1002.svg");

  std::ostringstream report;
  Bake bake({content, BakedFolder(), folder.Path() / "cache"}, report);
  CheckTableReferences(bake);

  EXPECT_TRUE(bake.Failed());
  for (const char* fault : {"SkinData.tsv:4: BgId: there is no row of ChangeData \"999\"",
                            "SkinData.tsv:4: SkinName: there is no text key \"no_key\"",
                            "SkinData.tsv:4: IconImage: there is no sprite of SkinImage \"no_head\"",
                            "ClickEffectData.tsv:4: ClickEffectId: there is no effect \"no_hit\"",
                            "there is no cover \"1002\""}) {
    EXPECT_THAT(report.str(), testing::HasSubstr(fault));
  }
  // One line per fault. A sixth would mean that the valid rows or the rest of the content were
  // reported too.
  EXPECT_EQ(std::ranges::count(report.str(), '\n'), 5) << report.str();
}

}  // namespace
}  // namespace lanefall::bake
