/*
 * Turns the attributes of one element into keyframe tracks, and later poses a node from them.
 * Reading yields one track for each property attribute present, all with the same node and ease.
 * Applying samples the keys at the given time and writes the result straight to the node; the
 * track itself does not change, so times may come in any order.
 */
#include "engine/tween/track.h"

#include "engine/toolkit/canvas.h"
#include "engine/toolkit/image.h"

namespace lanefall::inline engine {
namespace {

void SetAlpha(const Node& node, float alpha) {
  if (auto* group = FindByRole<CanvasGroup>(node)) {
    group->SetAlpha(alpha);
  } else if (auto* graphic = FindByRole<Graphic>(node)) {
    graphic->SetAlpha(alpha);
  }
}

}  // namespace

void Track::Read(Fields& fields, Node& self, std::vector<Track>& tracks) {
  using enum Property;
  constexpr std::pair<std::string_view, Property> kProperties[] = {
      {"x", X},           {"y", Y},           {"scale", Scale},
      {"scaleX", ScaleX}, {"scaleY", ScaleY}, {"rotation", Rotation},
      {"alpha", Alpha},   {"fill", Fill},     {"active", Active}};

  // A scratch track, copied into the list once for each property. Node and ease are read before
  // the loop because each copy takes them along.
  Track track;
  track.node_ = self;
  fields.Read("node", track.node_);
  fields.Read("ease", track.ease_);
  for (const auto& [name, property] : kProperties) {
    if (!fields.Read(name, track.keys_) || !track.node_) continue;
    const Node& node = *track.node_;
    if (property == Alpha && !node.GetComponent<CanvasGroup>() && !node.GetComponent<Graphic>())
      fields.Complain("an alpha track needs a canvas group or a graphic");
    if (property == Fill && !node.GetComponent<Image>()) fields.Complain("a fill track needs an image");
    track.property_ = property;
    // The comparison gives index 1 for Y and 0 otherwise; only X and Y use the result. A node
    // resting at y = 40 with a key of -10 goes to 30.
    track.rest_ = node.AnchoredPosition()[property == Y];
    tracks.push_back(track);
  }
}

void Track::Apply(float time) const {
  if (!node_) return;
  Node& node = *node_;
  const float value = keys_.At(time, ease_);
  switch (property_) {
    case Property::X:
      return node.SetX(rest_ + value);
    case Property::Y:
      return node.SetY(rest_ + value);
    case Property::Scale:
      return node.SetScale(value);
    case Property::ScaleX:
      // The other axis is read back from the node, so a scaleX and a scaleY track can run side by
      // side.
      return node.SetScale({value, node.Scale().y});
    case Property::ScaleY:
      return node.SetScale({node.Scale().x, value});
    case Property::Rotation:
      return node.SetRotation(value);
    case Property::Alpha:
      return SetAlpha(node, value);
    case Property::Fill:
      return node.Require<Image>().SetFillAmount(value);
    case Property::Active:
      // Between the keys 0:0 and 1:1 a blended value would already be nonzero, and would switch
      // the node on too early.
      return node.SetActive(keys_.Held(time) != 0);
  }
}

}  // namespace lanefall::inline engine
