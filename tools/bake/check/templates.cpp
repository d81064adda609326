/*
 * Loads and builds the content's templates against the written package. Faults met on the way
 * gather in the shared Problems, which are handed to the bake at the end, one fault for each.
 */
#include "bake/check/templates.h"

#include "bake/check/package_view.h"
#include "engine/scene/template.h"

namespace lanefall::bake {

void CheckTemplates(Bake& bake) {
  const PackageView package(bake);
  TemplateLibrary& library = Shared<TemplateLibrary>();
  // Set before the first Load, so that names are looked up in the package.
  library.referenceCheck = [&](std::string_view kind, std::string_view name) {
    return package.Has(kind, name);
  };

  for (const std::filesystem::path& file : bake.Sources("templates", ".xml")) {
    // The path below the folder without its extension: "templates/Effect/Hit.xml" gives
    // "Effect/Hit".
    const std::string name = file.lexically_relative(bake.Content() / "templates").replace_extension();
    // These are checked wherever they are used.
    if (name == "Palette" || name.starts_with("Pieces/")) continue;
    if (const TemplatePtr loaded = library.Load(name)) InstantiateInactive(loaded, nullptr);
  }
  for (const std::string& problem : Shared<Problems>().All()) bake.Fail(std::runtime_error(problem));
}

}  // namespace lanefall::bake
