/*
 * Finds a face for a character: first in the font's own family, then in a fixed order of fallback
 * families, and last in any installed font. Fontconfig's list is loaded at the first search, and a
 * font file is opened only when its face is chosen. Results are remembered, failures included, so
 * asking again is a lookup in a map. SetLanguage can drop the remembered fallbacks and raise the
 * generation, by which ShapedText knows to shape again.
 */
#include "engine/text/fonts.h"

#include <climits>

#include <fontconfig/fontconfig.h>
#include <unicode/uchar.h>

#include "engine/base/problems.h"
#include "engine/text/font_face.h"

namespace lanefall::inline engine {
namespace {

constexpr std::string_view kScriptFamilies[] = {"Noto Sans", "Noto Sans Arabic", "Noto Sans Devanagari",
                                                "Noto Sans Thai"};
constexpr std::string_view kSymbolFamilies[] = {"Noto Sans Symbols2", "Noto Sans Symbols", "Noto Sans Math"};

// Any tag not listed here gets the SC family. The views point at literals, so `hanFamily_` can
// hold one for good.
std::string_view HanFamilyFor(std::string_view language) {
  if (language.starts_with("ja")) return "Noto Sans CJK JP";
  if (language.starts_with("ko")) return "Noto Sans CJK KR";
  if (language == "zh-TW" || language == "zh-HK" || language == "zh-Hant") return "Noto Sans CJK TC";
  return "Noto Sans CJK SC";
}

std::string_view OwnFamily(Font font) {
  if (font == Font::Icons) return "Material Icons";
  if (font == Font::Default || font == Font::DefaultBold) return "Noto Sans";
  // The regular cut is too thin to read at small sizes on a dark ground.
  return font == Font::Bold ? "Quicksand" : "Quicksand Medium";
}

int WeightOf(Font font) {
  return font == Font::Bold || font == Font::DefaultBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
}

int Number(const FcPattern* font, const char* property, int fallback) {
  // Fontconfig leaves `fallback` as it was when the property is missing or is not a number.
  FcPatternGetInteger(font, property, 0, &fallback);
  return fallback;
}

// The view points into the pattern and is good only while the configuration lives.
std::string_view String(const FcPattern* font, const char* property) {
  FcChar8* value = nullptr;
  FcPatternGetString(font, property, 0, &value);
  return value ? reinterpret_cast<const char*>(value) : "";
}

// The coverage comes from Fontconfig's listing, so no font file is opened to ask.
bool Covers(const FcPattern* font, char32_t character) {
  FcCharSet* characters = nullptr;
  FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
  return characters && FcCharSetHasChar(characters, character);
}

// FreeType would hand a colour or bitmap font over in a form that the glyph atlas cannot hold.
bool HasPlainOutlines(const FcPattern* font) {
  FcBool outline = FcFalse, color = FcFalse;
  FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
  FcPatternGetBool(font, FC_COLOR, 0, &color);
  return outline && !color;
}

// By Fontconfig's numbers, a search for bold (200) puts an upright regular (80) at 120 and a bold
// italic (slant 100) at 1000, so slant counts for more than weight.
int DistanceFromUpright(const FcPattern* font, int weight) {
  return std::abs(Number(font, FC_WEIGHT, FC_WEIGHT_REGULAR) - weight) + Number(font, FC_SLANT, 0) * 10 +
         std::abs(Number(font, FC_WIDTH, FC_WIDTH_NORMAL) - FC_WIDTH_NORMAL) * 10;
}

}  // namespace

// The host's fonts as Fontconfig lists them, and those that have been opened.
class FontLibrary::Installed {
 public:
  Installed() = default;
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
  ~Installed() {
    if (config_) FcConfigDestroy(config_);
  }

  // The family's face for the character, if it has one. A family that is not installed is a problem.
  FontFace* InFamily(std::string_view family, int weight, char32_t character) {
    // A family is looked up once for each weight, and a missing one is kept as null, so its
    // problem is reported once for that weight.
    const auto [entry, isNew] = families_.try_emplace({family, weight});
    if (isNew) {
      entry->second =
          Nearest(weight, [&](const FcPattern* font) { return String(font, FC_FAMILY) == family; });
      if (!entry->second) ReportProblem("missing font", family);
    }
    // The face was chosen without regard to the character: if it lacks it, no other face of the
    // family is tried.
    return entry->second && Covers(entry->second, character) ? Open(entry->second) : nullptr;
  }

  FontFace* InAnyFamily(int weight, char32_t character) {
    const FcPattern* font = Nearest(weight, [&](const FcPattern* any) { return Covers(any, character); });
    return font ? Open(font) : nullptr;
  }

 private:
  template <class Test>
  const FcPattern* Nearest(int weight, Test suits) {
    if (!config_) config_ = FcInitLoadConfigAndFonts();
    const FcFontSet* all = config_ ? FcConfigGetFonts(config_, FcSetSystem) : nullptr;
    if (!all) return nullptr;

    const FcPattern* nearest = nullptr;
    int least = INT_MAX;
    for (const FcPattern* font : std::span(all->fonts, all->nfont)) {
      // On a tie the font listed first stays.
      if (!suits(font) || !HasPlainOutlines(font) || DistanceFromUpright(font, weight) >= least) continue;
      nearest = font;
      least = DistanceFromUpright(font, weight);
    }
    return nearest;
  }

  FontFace* Open(const FcPattern* font) {
    // A file that could not be opened is kept as null and not tried again.
    const auto [entry, isNew] = faces_.try_emplace(font);
    if (isNew) entry->second = FontFace::Open(String(font, FC_FILE), Number(font, FC_INDEX, 0));
    return entry->second.get();
  }

  FcConfig* config_ = nullptr;
  // The keys are views, so a family's name must outlive this map; the callers pass literals.
  std::map<std::pair<std::string_view, int>, const FcPattern*> families_;
  // Owns the opened faces until the library goes, so a FontFace pointer stays good when the
  // language changes.
  std::map<const FcPattern*, std::unique_ptr<FontFace>> faces_;
};

bool ParseField(std::string_view text, Font& value) {
  constexpr std::pair<std::string_view, Font> kNames[] = {{"regular", Font::Regular},
                                                          {"bold", Font::Bold},
                                                          {"icons", Font::Icons},
                                                          {"plain", Font::Default},
                                                          {"plainBold", Font::DefaultBold}};
  for (const auto& [name, font] : kNames) {
    if (name != text) continue;
    value = font;
    return true;
  }
  return false;
}

FontLibrary::FontLibrary() : installed_(std::make_unique<Installed>()), hanFamily_(HanFamilyFor("")) {}
FontLibrary::~FontLibrary() = default;

void FontLibrary::SetLanguage(std::string_view tag) {
  // Going from "en" to "fr" keeps the same family, so the text already laid out stays valid.
  if (HanFamilyFor(tag) == hanFamily_) return;
  hanFamily_ = HanFamilyFor(tag);
  fallbacks_.clear();
  ++generation_;
}

bool FontLibrary::LacksLetter(Font font, char32_t character) {
  return u_isalpha(character) && !installed_->InFamily(OwnFamily(font), WeightOf(font), character);
}

FontFace* FontLibrary::FaceFor(Font font, char32_t character) {
  if (FontFace* face = installed_->InFamily(OwnFamily(font), WeightOf(font), character)) return face;

  const auto [entry, isNew] = fallbacks_.try_emplace({font, character});
  // Null is kept too, so a character that no font has is not searched for again until the Han
  // family changes.
  if (isNew) entry->second = Search(font, character);
  return entry->second;
}

// The order decides which family shows a character that several of them have. InAnyFamily goes
// through the whole list of installed fonts, so it comes last.
FontFace* FontLibrary::Search(Font font, char32_t character) {
  const int weight = WeightOf(font);
  for (const std::string_view family : kScriptFamilies) {
    if (FontFace* face = installed_->InFamily(family, weight, character)) return face;
  }
  if (FontFace* face = installed_->InFamily(hanFamily_, weight, character)) return face;
  for (const std::string_view family : kSymbolFamilies) {
    if (FontFace* face = installed_->InFamily(family, weight, character)) return face;
  }
  // The titles of the player's own music can be in any script.
  return installed_->InAnyFamily(weight, character);
}

}  // namespace lanefall::inline engine
