/*
 * Reads the folders from the command line and runs the whole bake on them. The exit code is 0 when
 * all went well, 1 when the bake failed and 2 when it could not start for a wrong option or a
 * missing content folder.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "bake/steps.h"

int main(int argc, char** argv) {
  constexpr int kBadUsage = 2;
  lanefall::bake::BakeFolders folders;
  CLI::App app("Turns Lanefall's content into the app's package and the resource server's files.");
  app.option_defaults()->always_capture_default();
  app.add_option("--content", folders.content, "The sources");
  app.add_option("--out", folders.out, "Where package/ and server/ are written");
  app.add_option("--cache", folders.cache, "Where the results of jobs are kept");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as a ParseError, but with exit code 0.
    return app.exit(error) == 0 ? 0 : kBadUsage;
  }
  if (!is_directory(folders.content)) {
    std::cerr << "error: there is no content folder " << folders.content << "\n";
    return kBadUsage;
  }
  return lanefall::bake::BakeGame(folders, std::cout) ? 0 : 1;
}
