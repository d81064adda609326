/*
 * Chooses between the font a text wants and a plain one, and adjusts size and line spacing with
 * each switch. ValidateText keeps the text's own look in an OwnFont on the same node, so that a
 * later call with other words can return to it. The letters are checked before the last step
 * rewrites the words in visual order.
 */
#include "ui/text/font_fallback.h"

#include <algorithm>

#include "core/language/language_manager.h"
#include "engine/base/registry.h"
#include "engine/scene/node.h"
#include "engine/text/unicode.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline ui {
namespace {

struct ForcedFont {
  std::optional<Font> font;
};

// What a text looked like before it last fell back.
struct OwnFont : Component {
  bool setAside = false;
  Font font = Font::Regular;
  float lineSpacing = 1;
};

bool CanWrite(Font font, std::string_view words) {
  const auto has = [&](char32_t character) { return !Shared<FontLibrary>().LacksLetter(font, character); };
  return LanguageManager::ValidateFont(font, has) && std::ranges::all_of(ToUtf32(words), has);
}

void Restyle(Text& text, Font font, float sizeFactor, float lineSpacing) {
  text.SetFont(font);
  text.SetFontSize(text.FontSize() * sizeFactor);
  text.SetLineSpacing(lineSpacing);
}

}  // namespace

void ValidateText(Text& text, float defaultFontScale, std::optional<Font> defaultFont) {
  OwnFont& own = text.GetNode().GetOrAddComponent<OwnFont>();
  // While the text stands in another font, its current look is not its own, so the noted one must
  // not be overwritten.
  if (!own.setAside) {
    own.font = text.GetFont();
    own.lineSpacing = text.LineSpacing();
  }
  const Font wanted = ForceFont().value_or(own.font);
  const float scale = LanguageManager::GetFontSpecificScale(wanted) / defaultFontScale;
  const Font plain = defaultFont.value_or(wanted == Font::Bold ? Font::DefaultBold : Font::Default);
  if (CanWrite(wanted, text.GetText())) {
    // Sizes are multiplied in place, so each switch scales just once, when the font really
    // differs. With a scale of 0.8, falling back takes size 40 to 50, and returning takes 50 to
    // 40.
    if (text.GetFont() != wanted) Restyle(text, wanted, scale, own.lineSpacing);
  } else if (text.GetFont() != plain) {
    Restyle(text, plain, 1 / scale, 1);
  }
  own.setAside = text.GetFont() != own.font;
  text.SetText(LanguageManager::ValidateText(text.GetText()));
}

std::optional<Font>& ForceFont() { return Shared<ForcedFont>().font; }

}  // namespace lanefall::inline ui
