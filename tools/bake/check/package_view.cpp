/*
 * Answers whether a name can be found, for the checks that run on a written package. Sounds and
 * templates are looked up through the resources connected to the package folder, but text keys
 * come from the language sheets of the content.
 */
#include "bake/check/package_view.h"

#include "bake/text/sheet.h"
#include "engine/scene/template.h"
#include "resources/connect.h"
#include "resources/resource_manager.h"

namespace lanefall::bake {

PackageView::PackageView(const Bake& bake) {
  ConnectResources(bake.PackageFolder());
  for (const std::filesystem::path& file : bake.Sources("languages", ".tsv")) {
    // The keys of all languages share one set, so a key counts as present when a single sheet has
    // it.
    for (const SheetLine& line : ReadSheet(file)) textKeys_.insert(line.cells.front());
  }
}

bool PackageView::Has(std::string_view kind, std::string_view name) const {
  if (kind == "text key") return textKeys_.contains(name);
  if (kind == "sound") return ResourceManager::Instance().Has(ResType::audioClipFx, name);
  return kind == "template" && Shared<TemplateLibrary>().Has(name);
}

}  // namespace lanefall::bake
