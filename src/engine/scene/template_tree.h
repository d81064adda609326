#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The forms that a template takes between its XML and its nodes.

namespace lanefall::inline engine {

class TemplateLibrary;

// An XML element as it was written.
struct TemplateElement {
  struct Attribute {
    std::string name;
    std::string value;
  };

  const std::string* Find(std::string_view name) const;
  void Set(const Attribute& attribute);

  std::string tag;
  std::string place;  // "file:line"
  std::vector<Attribute> attributes;
  std::vector<TemplateElement> children;
};

// A node to build, with its pieces expanded and its attributes shared out.
struct TemplateNode {
  TemplateElement own;  // The name, the rectangle and the active switch.
  std::vector<TemplateElement> components;
  std::vector<std::shared_ptr<const TemplateNode>> children;
};

// The root element of an XML text. Malformed text is a problem that names `file` and the line.
std::optional<TemplateElement> ParseXml(std::string_view xml, std::string_view file);

// Turns elements into nodes to build.
class TemplateReader {
 public:
  explicit TemplateReader(TemplateLibrary& library) : library_(library) {}

  std::shared_ptr<const TemplateNode> Read(TemplateElement element);

 private:
  bool ExpandPieces(TemplateElement& element);
  void AddPart(TemplateNode& node, TemplateElement part);

  TemplateLibrary& library_;
  int depth_ = 0;
};

}  // namespace lanefall::inline engine
