/*
 * Turns the XML of a template into the tree of TemplateNode that the builder works from. ParseXml
 * copies the text into plain elements that remember their file and line, and TemplateReader::Read
 * sorts these into nodes, components and data. On the way ExpandPieces swaps an element that is
 * neither Node nor a known component for the piece of that tag, until a known tag comes out. Read
 * and AddPart call each other down the tree, and depth_ carries the nesting to ExpandPieces so
 * that a piece that contains itself is stopped.
 */
#include "engine/scene/template_tree.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/base/problems.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace lanefall::inline engine {
namespace {

// Deeper than this, a piece must be using itself.
constexpr int kDeepestNesting = 64;

constexpr std::array<std::string_view, 9> kNodeAttributes = {"name", "active", "anchor", "pivot",   "pos",
                                                             "size", "inset",  "scale",  "rotation"};

// Gives "file:line" for offsets that never go backwards.
class LineCounter {
 public:
  LineCounter(std::string_view text, std::string_view file) : text_(text), file_(file) {}

  std::string Place(std::ptrdiff_t offset) {
    // Goes on from where the last call stopped, so a whole file is scanned once. Convert takes an
    // element's place before its children's, which keeps the offsets rising.
    for (; counted_ < offset && counted_ < std::ssize(text_); ++counted_) line_ += text_[counted_] == '\n';
    return fmt::format("{}:{}", file_, line_);
  }

 private:
  std::string_view text_, file_;
  std::ptrdiff_t counted_ = 0;
  int line_ = 1;
};

TemplateElement Convert(pugi::xml_node xml, LineCounter& lines) {
  TemplateElement element{xml.name(), lines.Place(xml.offset_debug())};
  for (const pugi::xml_attribute attribute : xml.attributes())
    element.Set({attribute.name(), attribute.value()});
  for (const pugi::xml_node child : xml.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(Convert(child, lines));
  }
  return element;
}

bool IsData(const TemplateElement& element) {
  return std::islower(static_cast<unsigned char>(element.tag[0]));
}

// Replaces each "{parameter}" in the attributes, and drops the elements whose `if` comes out empty or
// "false".
void Substitute(TemplateElement& element, const TemplateElement& arguments) {
  for (auto& [name, value] : element.attributes) {
    for (const auto& argument : arguments.attributes) {
      const std::string mark = '{' + argument.name + '}';
      // Steps over the value just put in, so a value that holds its own mark cannot loop. With
      // size="40", "{size} 10" becomes "40 10".
      for (std::size_t at = 0; (at = value.find(mark, at)) != std::string::npos;
           at += argument.value.size()) {
        value.replace(at, mark.size(), argument.value);
      }
    }
  }
  // Children first: a condition like "{big}" must have its value before it is judged.
  for (TemplateElement& child : element.children) Substitute(child, arguments);
  std::erase_if(element.children, [](const TemplateElement& child) {
    const std::string* condition = child.Find("if");
    return condition && (condition->empty() || *condition == "false");
  });
  for (TemplateElement& child : element.children) {
    std::erase_if(child.attributes, [](const auto& attribute) { return attribute.name == "if"; });
  }
}

bool FillSlot(TemplateElement& element, const std::vector<TemplateElement>& content) {
  auto& children = element.children;
  const auto slot = std::ranges::find(children, "Slot", &TemplateElement::tag);
  if (slot == children.end()) {
    return std::ranges::any_of(children, [&](TemplateElement& child) { return FillSlot(child, content); });
  }
  // The erase gives the place after the slot, so the content lands where the slot stood. With no
  // content the slot just goes.
  children.insert(children.erase(slot), content.begin(), content.end());
  return true;
}

// An attribute of the use is an argument if the piece declares it, and otherwise goes to the piece's root.
TemplateElement Expand(const TemplateElement& piece, const TemplateElement& use) {
  // The piece's own attributes are the defaults. If it declares width="100", a use with width="60"
  // pos="0 5" fills {width} with 60 and sets pos on the root.
  TemplateElement arguments{.attributes = piece.attributes};
  for (const auto& attribute : use.attributes) {
    if (piece.Find(attribute.name)) arguments.Set(attribute);
  }
  TemplateElement expanded = piece.children.front();
  // Done before the use's attributes and children are added, so that braces in those are not taken
  // for this piece's parameters.
  Substitute(expanded, arguments);
  for (const auto& attribute : use.attributes) {
    if (!piece.Find(attribute.name)) expanded.Set(attribute);
  }
  expanded.place = use.place;

  // Child nodes go to the slot; components and data stay with the root.
  std::vector<TemplateElement> nodes;
  for (const TemplateElement& child : use.children) {
    (child.Find("name") && !IsData(child) ? nodes : expanded.children).push_back(child);
  }
  // Without a slot they follow the root's other children. If the root is itself a piece, the next
  // round in ExpandPieces hands them on.
  if (!FillSlot(expanded, nodes))
    expanded.children.insert(expanded.children.end(), nodes.begin(), nodes.end());
  return expanded;
}

}  // namespace

// The pointer leads into this element and must not be used after a call to Set. Null means absent,
// which differs from an empty value.
const std::string* TemplateElement::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

void TemplateElement::Set(const Attribute& attribute) {
  std::erase_if(attributes, [&](const Attribute& old) { return old.name == attribute.name; });
  attributes.push_back(attribute);
}

std::optional<TemplateElement> ParseXml(std::string_view xml, std::string_view file) {
  LineCounter lines(xml, file);
  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
    ReportProblem(lines.Place(result.offset), result.description());
    return std::nullopt;
  }
  return Convert(document.document_element(), lines);
}

std::shared_ptr<const TemplateNode> TemplateReader::Read(TemplateElement element) {
  if (!ExpandPieces(element)) return nullptr;
  auto node = std::make_shared<TemplateNode>();
  node->own = {element.tag, element.place};

  // <Node> has no component of its own, so whatever it does not know is left for it to complain of.
  const bool bare = element.tag == "Node";
  TemplateElement first{element.tag, element.place};
  for (auto& attribute : element.attributes) {
    const bool ofNode = bare || std::ranges::find(kNodeAttributes, attribute.name) != kNodeAttributes.end();
    (ofNode ? node->own : first).attributes.push_back(std::move(attribute));
  }
  if (!bare) node->components.push_back(std::move(first));

  // Counts nested nodes, so a piece that holds itself as a child runs into the limit in
  // ExpandPieces too.
  ++depth_;
  for (TemplateElement& child : element.children) {
    // AddPart only appends, so the element's own component stays in front to receive the data.
    if (IsData(child)) {
      (bare ? node->own : node->components.front()).children.push_back(std::move(child));
    } else {
      AddPart(*node, std::move(child));
    }
  }
  --depth_;
  return node;
}

// An element with a name is a child node; one without is another component of the node that holds it.
void TemplateReader::AddPart(TemplateNode& node, TemplateElement part) {
  if (!ExpandPieces(part)) return;
  // Judged after the expansion, as the name may come from the piece's root.
  if (part.Find("name") || part.tag == "Node") {
    node.children.push_back(Read(std::move(part)));
  } else {
    node.components.push_back(std::move(part));
  }
}

bool TemplateReader::ExpandPieces(TemplateElement& element) {
  // A component hides a piece of the same name. The count starts at the nesting reached so far;
  // plain nodes may go deeper than the limit, as it is looked at only when a piece is needed.
  for (int depth = depth_; element.tag != "Node" && !FindComponentFactory(element.tag); ++depth) {
    const TemplateElement* piece = library_.FindPiece(element.tag);
    if (!piece || depth > kDeepestNesting) {
      ReportProblem(element.place, (piece ? "endless piece " : "unknown component or piece ") + element.tag);
      return false;
    }
    element = Expand(*piece, element);
  }
  return true;
}

}  // namespace lanefall::inline engine
