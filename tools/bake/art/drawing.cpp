/*
 * Flattens an art source into pictures that each stand alone. Collect walks down the nested
 * elements and gives every level its own copy of the attributes, values and definitions met so
 * far, so siblings do not affect each other. Where no named picture lies further down, Draw builds
 * a new document from that copy and the element's children, then has its placeholders filled, its
 * shorthands expanded and its references checked.
 */
#include "bake/art/drawing.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "bake/art/shorthand.h"
#include "bake/bake_error.h"
#include "bake/files.h"

namespace lanefall::bake {
namespace {

// What the elements around a picture hand down to it.
struct Surroundings {
  // The value of an inner element replaces an outer one of the same name.
  std::map<std::string, std::string> attributes;
  Placeholders values;
  // Handles into the parsed documents, which must outlive them. The shared definitions come first,
  // then those of each level on the way down.
  std::vector<pugi::xml_node> definitions;
};

bool IsNamedPicture(pugi::xml_node node) {
  return node.name() == std::string_view("svg") && node.attribute("id");
}

class ArtSource {
 public:
  explicit ArtSource(std::filesystem::path file) : file_(std::move(file)), text_(ReadSource(file_)) {
    const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
    if (!result) throw BakeError(file_, LineAt(result.offset), result.description());
  }

  pugi::xml_node Root() const { return document_.document_element(); }

  void Collect(pugi::xml_node node, Surroundings around, std::vector<Drawing>& drawings) const {
    for (const pugi::xml_attribute attribute : node.attributes()) {
      around.attributes[attribute.name()] = attribute.value();
    }
    for (const pugi::xml_node definitions : node.children("defs")) around.definitions.push_back(definitions);

    if (!node.child("variant")) return CollectVariant(node, around, drawings);
    // An id of "Lane{n}" with the variants n="1" and n="2" gives the pictures Lane1 and Lane2.
    // Variants on nested levels multiply: two outside and three inside make six.
    for (const pugi::xml_node variant : node.children("variant")) {
      Surroundings varied = around;
      for (const pugi::xml_attribute value : variant.attributes())
        varied.values[value.name()] = value.value();
      CollectVariant(node, varied, drawings);
    }
  }

 private:
  void CollectVariant(pugi::xml_node node, const Surroundings& around, std::vector<Drawing>& drawings) const {
    // The search covers what is below the node and not the node itself. A root without named
    // pictures inside is therefore drawn as one picture, whether it has an id or not.
    if (!node.find_node(IsNamedPicture)) return drawings.push_back(Draw(node, around));
    for (const pugi::xml_node child : node.children()) {
      // Shapes that stand beside named pictures belong to none of them and are passed over.
      if (IsNamedPicture(child) || child.find_node(IsNamedPicture)) Collect(child, around, drawings);
    }
  }

  Drawing Draw(pugi::xml_node picture, const Surroundings& around) const {
    pugi::xml_document plain;
    pugi::xml_node svg = plain.append_child("svg");
    for (const auto& [name, value] : around.attributes) svg.append_attribute(name.c_str()) = value.c_str();
    for (const pugi::xml_node definitions : around.definitions) svg.append_copy(definitions);
    for (const pugi::xml_node child : picture.children()) {
      const std::string_view tag = child.name();
      // The picture's own definitions were gathered by Collect and are in `svg` already.
      if (tag != "variant" && tag != "defs") svg.append_copy(child);
    }

    // Asked of the node in the source, since the nodes built in `plain` have no place in the file.
    const int line = LineAt(picture.offset_debug());
    try {
      // This comes before anything is read, because the id, the size and the border may hold
      // placeholders, as may the definitions.
      FillPlaceholders(svg, around.values);
      Drawing drawing{.name = svg.attribute("id").as_string(file_.stem().c_str()),
                      .size = {svg.attribute("width").as_float(), svg.attribute("height").as_float()},
                      .border = ReadBorder(svg.attribute("data-slice").value()),
                      .file = file_,
                      .line = line};
      if (drawing.size.x <= 0 || drawing.size.y <= 0) throw SvgError("a picture needs a width and a height");
      // A picture may bear the name of a motif that it uses.
      svg.remove_attribute("id");
      ExpandShorthands(svg);
      // Only after the expansion, which writes references to gradients of its own.
      CheckReferences(svg);

      std::ostringstream text;
      plain.save(text, "", pugi::format_raw);
      drawing.svg = text.str();
      return drawing;
    } catch (const SvgError& error) {
      // An SvgError knows no place, so it is reported at the line where the picture starts.
      throw BakeError(file_, line, error.what());
    }
  }

  static SpriteBorder ReadBorder(std::string_view text) {
    const std::vector<float> sides = ReadNumbers(text);
    if (sides.empty()) return {};
    if (sides.size() == 1) return {sides[0], sides[0], sides[0], sides[0]};
    if (sides.size() == 4) return {sides[0], sides[1], sides[2], sides[3]};
    throw SvgError("data-slice takes one number, or four: left, bottom, right, top");
  }

  int LineAt(std::ptrdiff_t offset) const {
    const std::string_view before = std::string_view(text_).substr(0, offset);
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
  }

  // The constructor reads the text through file_, so file_ must be declared before text_. The text
  // is kept for LineAt.
  std::filesystem::path file_;
  std::string text_;
  pugi::xml_document document_;
};

}  // namespace

std::vector<Drawing> ReadDrawings(const std::filesystem::path& file, const std::filesystem::path& shared) {
  const ArtSource common(shared);
  const ArtSource source(file);
  std::vector<Drawing> drawings;
  source.Collect(source.Root(), {.definitions = {common.Root().child("defs")}}, drawings);
  return drawings;
}

}  // namespace lanefall::bake
