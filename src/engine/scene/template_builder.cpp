// Builds the nodes of a template.

#include <array>

#include "engine/base/problems.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/template_tree.h"

namespace lanefall::inline engine {
namespace {

// The two points of the parent, as fractions with y growing upwards, that the node's corners are
// tied to. Where min and max are equal on an axis the node hangs from a point; where they differ
// it stretches.
struct Anchors {
  Vec2 min{}, max{};
};

const std::array<std::pair<std::string_view, Anchors>, 16> kNamedAnchors = {{
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},
    {"top-row", {{0, 1}, {1, 1}}},
    {"middle-row", {{0, 0.5f}, {1, 0.5f}}},
    {"bottom-row", {{0, 0}, {1, 0}}},
    {"left-column", {{0, 0}, {0, 1}}},
    {"middle-column", {{0.5f, 0}, {0.5f, 1}}},
    {"right-column", {{1, 0}, {1, 1}}},
}};

// A name, "x y" for one point, or "x0 y0 x1 y1".
bool ParseField(std::string_view text, Anchors& anchors) {
  for (const auto& [name, named] : kNamedAnchors) {
    if (name != text) continue;
    anchors = named;
    return true;
  }
  std::vector<float> n;
  if (!engine::ParseField(text, n) || (n.size() != 2 && n.size() != 4)) return false;
  // With two numbers size() - 2 is 0, so both corners fall on one point: "0 0.5" gives min and max
  // (0, 0.5), while "0 0 1 0.5" gives (0, 0) and (1, 0.5).
  anchors = {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
  return true;
}

// Margins on the axes along which the node stretches: one for all sides, "x y", or "left top right bottom".
void ApplyInset(Fields& fields, Node& node) {
  std::vector<float> inset;
  if (!fields.Read("inset", inset)) return;
  if (inset.empty() || inset.size() == 3 || inset.size() > 4)
    return fields.Complain("inset takes 1, 2 or 4 numbers");
  // Wraps round the list: "8 4" gives 8 for left (0) and right (2), and 4 for top (1) and bottom
  // (3). Three numbers are refused above, since index 3 would wrap to the left one.
  const auto side = [&](std::size_t i) { return inset[i % inset.size()]; };
  // 1 on an axis that stretches and 0 on one that does not, so the product drops the margin there.
  const Vec2 stretches(node.AnchorMin().x != node.AnchorMax().x, node.AnchorMin().y != node.AnchorMax().y);
  node.SetOffsets(node.OffsetMin() + Vec2(side(0), side(3)) * stretches,
                  node.OffsetMax() - Vec2(side(2), side(1)) * stretches);
}

void ReadRectangle(Fields& fields, Node& node) {
  Vec2 size{}, position{}, scale{1, 1};
  float rotation = 0;
  Anchors anchors = fields.Read("size", size) ? Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}} : Anchors{{0, 0}, {1, 1}};
  std::string anchorText;
  if (fields.Read("anchor", anchorText)) fields.Read("anchor", anchors);

  // A node anchored to a side by name hangs from that side.
  const bool named = !anchorText.empty() && anchorText.front() >= 'a';
  // Digits, signs and points sort below 'a', so only a name moves the pivot: "top-left" gives (0,
  // 1), "fill" gives (0.5, 0.5), and "0 1" keeps the centre.
  Vec2 pivot = named ? (anchors.min + anchors.max) * 0.5f : Vec2(0.5f);
  fields.Read("pivot", pivot);
  fields.Read("pos", position);
  fields.Read("scale", scale);
  fields.Read("rotation", rotation);

  node.SetAnchors(anchors.min, anchors.max);
  node.SetPivot(pivot);
  node.SetSizeDelta(size);
  node.SetAnchoredPosition(position);
  node.SetScale(scale);
  node.SetRotation(rotation);
  ApplyInset(fields, node);
}

}  // namespace

// Makes the whole tree first and configures its components after, so that they can refer to each other.
class TemplateBuilder {
 public:
  TemplateBuilder(const TemplatePtr& source, Node* parent) {
    if (!source) throw std::runtime_error("there is no template to build");
    // Inactive until everything is configured, and made before Build because each Fields is handed
    // the root.
    root_ = &Node::Create("", parent, false);
    startsActive_ = Build(source, *root_);
    for (const auto& [component, element] : unconfigured_) Configure(*component, *element);
  }

  Node& Root() const { return *root_; }
  bool StartsActive() const { return startsActive_; }

 private:
  // Answers whether the node is meant to be active.
  bool Build(const TemplatePtr& source, Node& node) {
    // Each node keeps its own part of the template, so that Clone works on a child as well as on
    // the root.
    node.source_ = source;
    Fields fields(source->own, node, *root_);
    bool active = true;
    fields.Read("name", node.name_);
    fields.Read("active", active);
    ReadRectangle(fields, node);
    fields.ComplainOfUnread();

    for (const TemplateElement& element : source->components) {
      // TemplateReader lists an element as a component only after its tag was found to have a
      // factory, so the result is called without a check.
      unconfigured_.emplace_back(&node.Attach(FindComponentFactory(element.tag)()), &element);
    }
    for (const TemplatePtr& childSource : source->children) {
      Node& child = Node::Create("", &node);
      child.SetActive(Build(childSource, child));
    }
    return active;
  }

  void Configure(Component& component, const TemplateElement& element) const {
    Fields fields(element, component.GetNode(), *root_);
    if (bool enabled = true; fields.Read("enabled", enabled)) component.SetEnabled(enabled);
    // A throw costs only this component: it becomes a problem, and the others are still
    // configured. The check for unread fields is skipped then, as reading stopped halfway.
    try {
      component.Configure(fields);
      fields.ComplainOfUnread();
    } catch (const std::exception& error) {
      fields.Complain(error.what());
    }
  }

  Node* root_;
  bool startsActive_;
  std::vector<std::pair<Component*, const TemplateElement*>> unconfigured_;
};

Node& InstantiateInactive(const TemplatePtr& source, Node* parent) {
  return TemplateBuilder(source, parent).Root();
}

Node& Instantiate(const TemplatePtr& source, Node* parent) {
  const TemplateBuilder builder(source, parent);
  builder.Root().SetActive(builder.StartsActive());
  return builder.Root();
}

// Builds afresh from the template, so changes made to this node since are not carried over. A null
// source makes it throw.
Node& Node::Clone(Node* parent) const { return Instantiate(source_, parent); }

}  // namespace lanefall::inline engine
