/*
 * Turns a list of icon names into SVG drawings with the help of HarfBuzz. For each line, FindGlyph
 * shapes the name to get a glyph, PathOf records the outline of that glyph as SVG path data, and
 * ReadIcons wraps the path in a small document. The font is opened once for the whole list.
 */
#include "bake/art/icons.h"

#include <memory>
#include <optional>

#include <hb.h>

#include "bake/bake_error.h"
#include "bake/text/sheet.h"

namespace lanefall::bake {
namespace {

constexpr const char* kIconFont =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr int kIconSize = 96;

// The destroy function is part of the pointer's type, so a HarfBuzz object can only be released by
// the function named where it is made.
template <auto Destroy, class T>
auto Owned(T* object) {
  return std::unique_ptr<T, decltype(Destroy)>(object, Destroy);
}

// The font joins the letters of an icon's name into the icon; any other word stays in letters.
std::optional<hb_codepoint_t> FindGlyph(hb_font_t* font, const std::string& name) {
  const auto buffer = Owned<hb_buffer_destroy>(hb_buffer_create());
  hb_buffer_add_utf8(buffer.get(), name.c_str(), -1, 0, -1);
  // Shaping needs a direction and a script, which are worked out from the letters here.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(font, buffer.get(), nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  // A known name of four letters comes out as one glyph, a misspelt one as several. After shaping,
  // `codepoint` holds the index of a glyph in the font and no longer a character.
  return count == 1 ? std::optional(glyphs->codepoint) : std::nullopt;
}

// Appends, for example, "L10 20 ". The blank after each number keeps it apart from the next. The
// types have to be spelled out at each use, since a pack that is not the last parameter cannot be
// deduced.
template <char kCommand, class... Coordinates>
void AppendCommand(hb_draw_funcs_t*, void* path, hb_draw_state_t*, Coordinates... coordinates, void*) {
  std::string& text = *static_cast<std::string*>(path);
  text += kCommand;
  ((text += fmt::format("{} ", coordinates)), ...);
}

std::string PathOf(hb_font_t* font, hb_codepoint_t glyph) {
  const auto pen = Owned<hb_draw_funcs_destroy>(hb_draw_funcs_create());
  // TrueType outlines consist of lines and quadratic curves, so there is no function for cubic
  // ones. Closing a contour is not recorded either, as an SVG fill closes it.
  hb_draw_funcs_set_move_to_func(pen.get(), AppendCommand<'M', float, float>, nullptr, nullptr);
  hb_draw_funcs_set_line_to_func(pen.get(), AppendCommand<'L', float, float>, nullptr, nullptr);
  hb_draw_funcs_set_quadratic_to_func(pen.get(), AppendCommand<'Q', float, float, float, float>, nullptr,
                                      nullptr);
  std::string path;
  hb_font_get_glyph_shape(font, glyph, pen.get(), &path);
  return path;
}

}  // namespace

std::vector<Drawing> ReadIcons(const std::filesystem::path& list) {
  const auto file = Owned<hb_blob_destroy>(hb_blob_create_from_file_or_fail(kIconFont));
  if (!file) throw BakeError(kIconFont, "the icon font is not installed");
  const auto face = Owned<hb_face_destroy>(hb_face_create(file.get(), 0));
  const auto font = Owned<hb_font_destroy>(hb_font_create(face.get()));

  std::vector<Drawing> icons;
  for (const SheetLine& line : ReadSheet(list)) {
    const std::string& name = line.cells.front();
    const std::optional<hb_codepoint_t> glyph = FindGlyph(font.get(), name);
    if (!glyph) throw BakeError(list, line.number, fmt::format("there is no icon \"{}\"", name));
    // A new font is scaled to its units per em, so the outline and the viewBox use the same units.
    // Fonts count y upwards and SVG downwards: the flip takes a point at y = 100 to -100, inside a
    // box that reaches from minus one em to 0.
    const std::string svg =
        fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -{0} {0} {0}">)svg"
                    R"svg(<path fill="#FFF" transform="scale(1 -1)" d="{1}"/></svg>)svg",
                    hb_face_get_upem(face.get()), PathOf(font.get(), *glyph));
    icons.push_back({.name = name, .svg = svg, .size = Vec2(kIconSize), .file = list, .line = line.number});
  }
  return icons;
}

}  // namespace lanefall::bake
