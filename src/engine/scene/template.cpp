/*
 * Loads templates, pieces and the palette from XML files in one folder and caches them until the
 * folder changes or a template is forgotten. Failures are cached as null, so a missing file is not
 * looked for again on each request.
 */
#include "engine/scene/template.h"

#include <fstream>
#include <sstream>

#include "engine/base/problems.h"
#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/template_tree.h"

namespace lanefall::inline engine {

void TemplateLibrary::SetFolder(std::filesystem::path folder) {
  folder_ = std::move(folder);
  templates_.clear();
  pieces_.clear();
  palette_.reset();
}

TemplatePtr TemplateLibrary::Load(std::string_view name) {
  if (const auto known = templates_.find(name); known != templates_.end()) return known->second;
  TemplatePtr loaded;
  if (!Has(name)) {
    ReportProblem("missing template", name);
  } else if (const auto root = ReadFile(name)) {
    TemplateElement element = *root;
    // The root is named after its file unless it names itself: "Menus/Shop" becomes "Shop".
    if (!element.Find("name")) element.Set({"name", FileOf(name).stem()});
    loaded = TemplateReader(*this).Read(std::move(element));
  }
  return templates_[std::string(name)] = loaded;
}

void TemplateLibrary::Forget(std::string_view name) {
  if (const auto known = templates_.find(name); known != templates_.end()) templates_.erase(known);
}

void TemplateLibrary::ForgetFolder(std::string_view folder) {
  std::erase_if(templates_, [&](const auto& known) {
    const std::string_view name = known.first;
    // The slash keeps out names that merely begin alike: "Menus" forgets "Menus/Shop" but neither
    // "MenusOld/Shop" nor "Menus".
    return name.size() > folder.size() && name.starts_with(folder) && name[folder.size()] == '/';
  });
}

bool TemplateLibrary::Has(std::string_view name) const {
  std::error_code ignored;
  // A name already tried answers by whether it loaded, so a file that failed to parse counts as
  // absent. Otherwise only the disk is asked, and an error there means false.
  return templates_.contains(name) ? templates_.find(name)->second != nullptr
                                   : std::filesystem::is_regular_file(FileOf(name), ignored);
}

TemplatePtr TemplateLibrary::Parse(std::string_view xml, std::string_view name) {
  std::optional<TemplateElement> root = ParseXml(xml, name);
  // Does not touch the cache: the result is not stored under `name`, and each call parses anew.
  return root ? TemplateReader(*this).Read(std::move(*root)) : nullptr;
}

std::optional<Color> TemplateLibrary::FindColor(std::string_view name) {
  if (!palette_) {
    // The palette exists before its file is read, so a nested call would find it instead of
    // loading it again. The file may redefine these three; without a file they are all there is.
    palette_ = {{"white", kWhite}, {"black", kBlack}, {"clear", kClear}};
    const auto file = ReadFile("Palette");
    for (const auto& [colorName, text] :
         file ? file->attributes : std::vector<TemplateElement::Attribute>()) {
      if (Color color; ParseField(text, color)) {
        (*palette_)[colorName] = color;
      } else {
        ReportProblem(file->place, "bad colour " + colorName);
      }
    }
  }
  const auto found = palette_->find(name);
  return found == palette_->end() ? std::nullopt : std::optional(found->second);
}

std::filesystem::path TemplateLibrary::FileOf(std::string_view name) const {
  return folder_ / (std::string(name) + ".xml");
}

std::shared_ptr<const TemplateElement> TemplateLibrary::ReadFile(std::string_view name) const {
  std::ifstream file(FileOf(name));
  if (!file) return nullptr;
  std::ostringstream text;
  text << file.rdbuf();
  std::optional<TemplateElement> root = ParseXml(text.view(), "templates/" + std::string(name) + ".xml");
  // Null stands both for a file that cannot be opened and for one that does not parse.
  return root ? std::make_shared<TemplateElement>(std::move(*root)) : nullptr;
}

const TemplateElement* TemplateLibrary::FindPiece(const std::string& tag) {
  const auto [entry, isNew] = pieces_.try_emplace(tag);
  std::shared_ptr<const TemplateElement>& piece = entry->second;
  if (isNew) piece = ReadFile("Pieces/" + tag);
  if (piece && (piece->tag != "Piece" || piece->children.size() != 1)) {
    ReportProblem(piece->place, "a piece is a <Piece> around one element");
    // Clearing the cached entry means that the fault is reported once, and later calls get null.
    // The returned pointer is owned by the cache and lasts until `SetFolder` clears it.
    piece = nullptr;
  }
  return piece.get();
}

Color PaletteColor(std::string_view name) {
  Color color;
  if (!ParseField(name, color)) ReportProblem("missing colour", name);
  return color;
}

}  // namespace lanefall::inline engine
