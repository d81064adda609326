#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace lanefall::inline engine {

class Node;
struct TemplateElement;
struct TemplateNode;

// A tree of nodes and components, ready to be built. content/templates/README.md describes the XML.
using TemplatePtr = std::shared_ptr<const TemplateNode>;

// Builds a template as the last child of `parent`, or at the top of the scene. Throws if there is no
// template.
Node& Instantiate(const TemplatePtr& source, Node* parent);
// The same, but the new node is left inactive, so that none of its components has been created yet.
Node& InstantiateInactive(const TemplatePtr& source, Node* parent);

// Reads templates, their shared pieces and the palette, reached as Shared<TemplateLibrary>().
class TemplateLibrary {
 public:
  void SetFolder(std::filesystem::path folder);

  // The template "<folder>/<name>.xml", read once. A missing or broken one is a problem, and gives null.
  TemplatePtr Load(std::string_view name);
  bool Has(std::string_view name) const;
  // The next `Load` of the template, or of every template under `folder`, reads its file again.
  void Forget(std::string_view name);
  void ForgetFolder(std::string_view folder);
  // A template from text, which problems call `name`.
  TemplatePtr Parse(std::string_view xml, std::string_view name = "text");

  // A colour of "Palette.xml".
  std::optional<Color> FindColor(std::string_view name);

  // Set by the bake: whether a thing that a template names by `Fields::Reference` exists.
  std::function<bool(std::string_view kind, std::string_view name)> referenceCheck;

 private:
  friend class TemplateReader;

  std::filesystem::path FileOf(std::string_view name) const;
  std::shared_ptr<const TemplateElement> ReadFile(std::string_view name) const;
  const TemplateElement* FindPiece(const std::string& tag);

  std::filesystem::path folder_;
  std::map<std::string, TemplatePtr, std::less<>> templates_;
  std::map<std::string, std::shared_ptr<const TemplateElement>> pieces_;
  std::optional<std::map<std::string, Color, std::less<>>> palette_;
};

// A colour of the palette, for code. An unknown name is a problem, and gives white.
Color PaletteColor(std::string_view name);

}  // namespace lanefall::inline engine
