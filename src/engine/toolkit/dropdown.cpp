/*
 * Keeps a chosen index into a list of strings and shows it in a label, and builds a temporary list
 * of rows to choose from. A click leads through Open, which makes a separate node with its own
 * canvas, then AddPanel and AddRow. A row's click closes the list and goes through SetValue, which
 * clamps the index and raises the event only on a change.
 */
#include "engine/toolkit/dropdown.h"

#include "engine/base/registry.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/scroll_view.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline engine {
namespace {

constexpr int kTopLayer = std::numeric_limits<int>::max();
constexpr float kRowHeight = 96;
// Ten options give a panel of 6.5 * 96 = 624 units, and the half row at its edge shows that there
// is more.
constexpr float kMostRowsInView = 6.5f;
constexpr float kRadius = 24;
constexpr float kGap = 8;
constexpr Color kChosenTint = kWhite.WithAlpha(0.14f);

}  // namespace

LANEFALL_COMPONENT(Dropdown);

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The rows hold indices into the old options, so the list must go before these are replaced.
  Close();
  options_ = std::move(options);
  SetValueWithoutNotify(value_);
}

void Dropdown::SetValue(int index) {
  const int old = value_;
  SetValueWithoutNotify(index);
  // Compares after clamping: with three options and 2 chosen, SetValue(9) stores 2 and raises
  // nothing.
  if (value_ != old) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // The cast comes before the subtraction because an unsigned 0 - 1 would wrap. With no options
  // the range is 0 to 0, and the label is emptied.
  value_ = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  if (label_) label_->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::OnCreate() {
  if (!label_) label_ = FindOrAddLabel(GetNode());
  // Configure stores the value as it was read, so it is brought into range here, now that there is
  // a label to show it.
  SetValueWithoutNotify(value_);
}

void Dropdown::OnDisable() {
  Control::OnDisable();
  // The list is not in this node's branch, so it would otherwise stay when the drop-down is
  // disabled.
  Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!Answers()) return;
  Shared<ControlEvents>().onClick.Raise(*this);
  Open();
}

// The list stands at the top of the scene, out of reach of the masks and scroll views around the drop-down.
void Dropdown::Open() {
  // Asked again after OnPointerClick because a listener to onClick may have disabled the
  // drop-down, and because Open is public.
  if (list_ || options_.empty() || !IsActiveAndEnabled()) return;
  list_ = Node::Create("DropdownList");
  list_->AddComponent<Canvas>().SetSortingLayer(kTopLayer);
  CanvasScaler& scaler = list_->AddComponent<CanvasScaler>();
  if (const CanvasScaler* own = GetNode().GetComponentInParent<CanvasScaler>()) {
    scaler.SetReferenceResolution(own->ReferenceResolution());
    scaler.SetMatch(own->Match());
  }
  Button& outside = list_->AddComponent<Button>();
  // The panel is in this button's branch, so a press that sank the button would shrink the rows
  // too.
  outside.pressedScale = 1;
  outside.onClick.Bind(this, &Dropdown::Close);

  Node& panel = AddPanel(*list_);
  Node& rows = Node::Create("Content", &panel);
  rows.AddComponent<VerticalLayout>();
  for (int index = 0; index < std::ssize(options_); ++index) AddRow(rows, index);
  // Brings the middle of the chosen row to the middle of the panel. For row 5 of 10 that is 5.5 *
  // 96 - 624 / 2 = 216.
  panel.AddComponent<ScrollView>().ScrollTo((value_ + 0.5f) * kRowHeight - panel.Size().y / 2);
}

// Under the drop-down, or over it where there is no room.
Node& Dropdown::AddPanel(Node& list) {
  // The list has a canvas and scaler of its own, so the drop-down's rectangle is taken through
  // world space into the list's units.
  const Rect own = list.LocalToWorld().Inverse().Bounds(GetNode().WorldRect());
  const float height = std::min<float>(options_.size(), kMostRowsInView) * kRowHeight;
  // Three options need 288 units and the gap 8, so a drop-down whose lower edge is at -200 opens
  // downwards only if the list reaches down to -496.
  const bool below = own.min.y - kGap - height >= list.LocalRect().min.y;

  Node& panel = Node::Create("Panel", &list);
  panel.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // The pivot is the edge next to the drop-down, so the panel grows away from it.
  panel.SetPivot({0.5f, below ? 1 : 0});
  panel.SetSizeDelta({own.Width(), height});
  panel.SetLocalPosition({own.Center().x, below ? own.min.y - kGap : own.max.y + kGap});
  Image& image = panel.AddComponent<Image>();
  image.SetColor(listColor_);
  image.SetRadius(kRadius);
  return panel;
}

void Dropdown::AddRow(Node& rows, int index) {
  Node& row = Node::Create("Option" + std::to_string(index), &rows);
  row.AddComponent<LayoutElement>().preferredHeight = kRowHeight;
  Image& image = row.AddComponent<Image>();
  image.SetColor(index == value_ ? kChosenTint : kClear);
  image.SetRadius(kRadius);

  Text& text = FindOrAddLabel(row);
  text.SetText(options_[index]);
  text.SetFont(label_->GetFont());
  text.SetFontSize(label_->FontSize());
  text.SetColor(label_->GetColor());
  row.AddComponent<Button>().onClick.Bind(this, [this, index] {
    Close();
    SetValue(index);
  });
}

void Dropdown::Close() {
  // `list_` is not reset here; Open counts on the reference testing false once its node is
  // destroyed.
  if (list_) list_->Destroy();
}

void Dropdown::Configure(Fields& fields) {
  Control::Configure(fields);
  fields.Read("label", label_);
  fields.Read("value", value_);
  fields.Read("listColor", listColor_);
  fields.Each("option", [this](Fields& option) { option.Read("text", options_.emplace_back()); });
}

}  // namespace lanefall::inline engine
