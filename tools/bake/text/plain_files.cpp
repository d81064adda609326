/*
 * Copies source files byte for byte into the package, the server tree or both, deriving each
 * target path from the path below the content folder.
 */
#include "bake/text/plain_files.h"

namespace lanefall::bake {

void CopyPlainFiles(Bake& bake) {
  for (const char* folder : {"templates", "materials", "shaders"}) {
    for (const auto& file : bake.Sources(folder)) {
      bake.Out().AddToPackage(file.lexically_relative(bake.Content()).generic_string(), ReadSource(file));
    }
  }
  for (const auto& file : bake.Sources("configs")) {
    const std::string path =
        "Configs/" + file.lexically_relative(bake.Content() / "configs").generic_string();
    const std::string bytes = ReadSource(file);
    bake.Out().AddToPackage(path, bytes);
    // Only the file name is kept: configs/a/b.json becomes b.json.txt, so equal names in two
    // folders would collide.
    if (file.extension() == ".json") bake.Out().AddToServer(file.filename().string() + ".txt", bytes);
  }
  for (const auto& file : bake.Sources("pages")) {
    bake.Out().AddToServer(file.lexically_relative(bake.Content()).generic_string(), ReadSource(file));
  }
}

}  // namespace lanefall::bake
