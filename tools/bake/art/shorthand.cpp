/*
 * Rewrites the additions of the art sources as plain SVG, in place on a pugixml tree. The caller
 * fills the placeholders first, expands the shorthands next and checks the references last, since
 * each step relies on what the one before has written. Both the expansion and the filling walk the
 * tree through VisitTree, from the leaves up. ReadNumbers serves the attributes that hold lists.
 */
#include "bake/art/shorthand.h"

#include <cmath>
#include <random>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace lanefall::bake {
namespace {

// Children come before their parent, so that `visit` may copy them in their finished form.
template <class Visit>
void VisitTree(pugi::xml_node node, const Visit& visit) {
  for (const pugi::xml_node child : node.children()) VisitTree(child, visit);
  visit(node);
}

std::string Filled(std::string_view text, const Placeholders& values) {
  std::string filled;
  // Each round copies the text up to a brace, adds the value and cuts both off the front. A value
  // put in is not searched again, and a plain "{" cannot be written, as each one opens a
  // placeholder.
  for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
    const size_t close = text.find('}', open);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const auto value = values.find(name);
    if (close == std::string_view::npos || value == values.end()) {
      throw SvgError(fmt::format("no variant gives a value for {{{}}}", name));
    }
    filled.append(text.substr(0, open)).append(value->second);
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

// Stops without a percentage are spread evenly.
void AddStops(pugi::xml_node gradient, const std::string& list) {
  std::vector<std::string> stops;
  std::istringstream stream(list);
  for (std::string stop; std::getline(stream, stop, ',');) stops.push_back(stop);
  if (stops.size() < 2) throw SvgError("a gradient needs two colours or more");

  for (size_t i = 0; i < stops.size(); ++i) {
    // Whole percentages: three stops get 0, 50 and 100, four get 0, 33, 66 and 100.
    std::string colour, offset = fmt::format("{}%", 100 * i / (stops.size() - 1));
    // A stop such as "#fff 30%" replaces the offset. With a colour alone there is no second word
    // to read, and the even offset stays.
    std::istringstream(stops[i]) >> colour >> offset;
    pugi::xml_node stop = gradient.append_child("stop");
    stop.append_attribute("stop-color") = colour.c_str();
    stop.append_attribute("offset") = offset.c_str();
  }
}

void ExpandPaint(pugi::xml_attribute attribute, pugi::xml_node gradients) {
  const std::string paint = attribute.value();
  const size_t open = paint.find('(');
  const std::string kind = paint.substr(0, open);
  // A plain colour ends here, and so does a missing attribute, which reads as an empty text.
  if (kind != "linear" && kind != "across" && kind != "radial") return;

  // Every paint adds one child to `gradients` and none is removed, so the count gives a fresh id:
  // paint0, paint1 and so on.
  const std::string id = fmt::format("paint{}", std::distance(gradients.begin(), gradients.end()));
  pugi::xml_node gradient = gradients.append_child(kind == "radial" ? "radialGradient" : "linearGradient");
  gradient.append_attribute("id") = id.c_str();
  // An SVG gradient runs from left to right by default, which is what "across" needs; "linear" is
  // turned to run from top to bottom.
  if (kind == "linear") {
    gradient.append_attribute("x2") = 0;
    gradient.append_attribute("y2") = 1;
  }
  AddStops(gradient, paint.substr(open + 1, paint.rfind(')') - open - 1));
  attribute = fmt::format("url(#{})", id).c_str();
}

// Turns `node` into a group that holds its children `count` times, each copy in a group that `place` sets up.
template <class Place>
void Multiply(pugi::xml_node node, const Place& place) {
  // The list is taken before any copy is added, or the copies would be copied too. The originals
  // stay in the tree until the last copy is made. Without a `count` the group ends up empty.
  const std::vector<pugi::xml_node> originals(node.begin(), node.end());
  for (int i = 0; i < node.attribute("count").as_int(); ++i) {
    pugi::xml_node copy = node.append_child("g");
    place(copy);
    for (const pugi::xml_node original : originals) copy.append_copy(original);
  }
  for (const pugi::xml_node original : originals) node.remove_child(original);
  node.set_name("g");
}

void ExpandRepeat(pugi::xml_node node) {
  // The first copy stays where it is, under a transform that changes nothing. Each later one adds
  // another step: with step="rotate(30)" the third copy has two of them and is turned by 60
  // degrees.
  std::string transform = "scale(1)";
  Multiply(node, [&](pugi::xml_node copy) {
    copy.append_attribute("transform") = transform.c_str();
    transform.append(" ").append(node.attribute("step").value());
  });
}

void ExpandScatter(pugi::xml_node node) {
  const std::vector<float> area = ReadNumbers(node.attribute("area").value());
  const std::vector<float> size = ReadNumbers(node.attribute("size").as_string("1 1"));
  if (area.size() != 4 || size.size() != 2) {
    throw SvgError("<scatter> takes area=\"x y width height\" and size=\"least most\"");
  }
  const float turn = node.attribute("turn").as_float();
  const float faintest = node.attribute("faintest").as_float(1);

  // The standard fixes this generator's numbers but not its distributions, and every bake must agree.
  std::mt19937 chance(node.attribute("seed").as_uint(1));
  const auto between = [&](float low, float high) {
    return std::lerp(low, high, static_cast<float>(chance()) / static_cast<float>(chance.max()));
  };
  Multiply(node, [&](pugi::xml_node copy) {
    // Each copy draws five numbers in this order, even where `turn` or `faintest` is left out.
    // Changing the order would move every scatter, while a higher count keeps the earlier copies
    // in place. In an area of "10 20 100 50", draws of one half give x = 60 and y = 45.
    const float x = area[0] + between(0, area[2]);
    const float y = area[1] + between(0, area[3]);
    const float angle = between(-turn, turn);
    const float scale = between(size[0], size[1]);
    const float opacity = between(faintest, 1);
    copy.append_attribute("transform") =
        fmt::format("translate({} {}) rotate({}) scale({})", x, y, angle, scale).c_str();
    // Plain `opacity` would cost a layer of the picture's size for every copy.
    copy.append_attribute("fill-opacity") = opacity;
    copy.append_attribute("stroke-opacity") = opacity;
  });
}

// What the source sets itself is kept, as is what the picture inherited from the elements around
// it.
void SetDefault(pugi::xml_node node, const char* name, const char* value) {
  if (!node.attribute(name)) node.append_attribute(name) = value;
}

}  // namespace

void FillPlaceholders(pugi::xml_node node, const Placeholders& values) {
  VisitTree(node, [&](pugi::xml_node each) {
    if (each.type() == pugi::node_pcdata) each.set_value(Filled(each.value(), values).c_str());
    for (pugi::xml_attribute attribute : each.attributes())
      attribute = Filled(attribute.value(), values).c_str();
  });
}

void ExpandShorthands(pugi::xml_node svg) {
  // Set on the root, from which all texts inherit unless they say otherwise.
  SetDefault(svg, "font-family", "Quicksand");
  SetDefault(svg, "font-weight", "bold");
  SetDefault(svg, "text-anchor", "middle");
  // As the first child, it is visited while still empty, so the walk never meets the gradients
  // that are added to it later.
  const pugi::xml_node gradients = svg.prepend_child("defs");
  VisitTree(svg, [&](pugi::xml_node node) {
    // Because the walk goes from the leaves up, a shape inside <repeat> has its paint replaced
    // before it is copied, and all the copies share one gradient.
    ExpandPaint(node.attribute("fill"), gradients);
    ExpandPaint(node.attribute("stroke"), gradients);
    const std::string_view tag = node.name();
    if (tag == "repeat") {
      ExpandRepeat(node);
    } else if (tag == "scatter") {
      ExpandScatter(node);
    }
  });
}

void CheckReferences(pugi::xml_node svg) {
  std::set<std::string_view> ids;
  // All ids are gathered before the first reference is looked at, so one may point forward. The
  // set holds views into the tree, which neither walk changes.
  VisitTree(svg, [&](pugi::xml_node node) { ids.insert(node.attribute("id").value()); });
  VisitTree(svg, [&](pugi::xml_node node) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view value = attribute.value();
      if (attribute.name() != std::string_view("href") && !value.starts_with("url(")) continue;
      // Reads both forms: "url(#paint0)" gives the six letters from position 5 up to the bracket,
      // and "#star" everything after the sign.
      const size_t start = value.find('#') + 1;
      const std::string_view id = value.substr(start, value.find(')') - start);
      if (!ids.contains(id)) throw SvgError(fmt::format("nothing has the id \"{}\"", id));
    }
  });
}

std::vector<float> ReadNumbers(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<float> numbers;
  for (float number; stream >> number;) numbers.push_back(number);
  // Reading stops at the first thing that is no number. "4 8" has reached the end by then, while
  // "4 x" stops short of it and is refused.
  if (!stream.eof()) throw SvgError(fmt::format("\"{}\" is not a list of numbers", text));
  return numbers;
}

}  // namespace lanefall::bake
