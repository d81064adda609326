/*
 * Bakes the content by handing one Bake two lists: the steps that make the products, and the
 * checks. The checks are kept apart because they need the package that the steps produce.
 */
#include "bake/steps.h"

#include "bake/art/art.h"
#include "bake/check/table_references.h"
#include "bake/check/templates.h"
#include "bake/music/music.h"
#include "bake/text/languages.h"
#include "bake/text/plain_files.h"
#include "bake/text/tables.h"

namespace lanefall::bake {

bool BakeGame(const BakeFolders& folders, std::ostream& report) {
  const std::vector<Step> steps = {
      CopyPlainFiles, BakeTables, BakeLanguages, BakeArt, BakeMusic,
  };
  // These read the finished package.
  const std::vector<Step> checks = {CheckTemplates, CheckTableReferences};
  return Bake(folders, report).Run(steps, checks);
}

}  // namespace lanefall::bake
