/*
 * Turns a string into glyphs in visual order and finds where its lines may break. Shape reads the
 * tags, replaces what cannot be drawn, splits the text at newlines, and cuts each paragraph into
 * runs of one face and script for HarfBuzz. The characters are taken to be in visual order
 * already, so every run is shaped from left to right, whatever its script. A glyph's `character`
 * is an index into the whole text, which ties it to its colour and its break. FindBreaks must
 * follow Shape, and does its work once for each shaping.
 */
#include "engine/text/shaping.h"

#include <fmt/format.h>
#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "engine/base/problems.h"
#include "engine/base/registry.h"
#include "engine/text/font_face.h"

namespace lanefall::inline engine {
namespace {

constexpr char32_t kLeftToRight = 0x200E;
constexpr char32_t kRightToLeft = 0x200F;
constexpr char32_t kWordJoiner = 0x2060;
constexpr char32_t kEmojiStandIn = U'•';
// Room for any number, so that a score that gains a digit allocates nothing.
constexpr std::size_t kShortText = 16;

struct ShapingBuffer {
  std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer{hb_buffer_create(), hb_buffer_destroy};
};

struct LineBreaker {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> breaks{
      icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status)};
};

// Characters that one face shapes together.
struct Run {
  std::size_t begin = 0;
  std::size_t end = 0;
  FontFace* face = nullptr;
  hb_script_t script = HB_SCRIPT_COMMON;
};

bool IsInvisible(char32_t character) {
  return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsHangul(char32_t character) { return u_getIntPropertyValue(character, UCHAR_SCRIPT) == USCRIPT_HANGUL; }

// Right-to-left scripts count as none in particular: HarfBuzz would turn them round and join them again.
hb_script_t ScriptOf(char32_t character) {
  const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
  // A mark that inherits its script counts as common too, so its script never starts a new run.
  const bool plain =
      script == HB_SCRIPT_INHERITED || hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
  return plain ? HB_SCRIPT_COMMON : script;
}

// Nothing for a character that takes its direction from those around it.
std::optional<bool> IsRightToLeft(char32_t character) {
  const UCharDirection direction = u_charDirection(character);
  if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC) return true;
  return direction == U_LEFT_TO_RIGHT ? std::optional(false) : std::nullopt;
}

// For each character, whether the gap to its left is inside a phrase that runs against the paragraph, as an
// English title does in an Arabic sentence.
std::vector<bool> InOpposedPhrase(std::u32string_view paragraph, bool rightToLeft) {
  std::vector<bool> inside(paragraph.size());
  std::size_t phraseEnd = 0;  // 0 outside a phrase.
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    const std::optional<bool> direction = IsRightToLeft(paragraph[i]);
    // A number stays with the Latin word before it.
    const bool opposed =
        direction ? *direction != rightToLeft : rightToLeft && phraseEnd > 0 && u_isdigit(paragraph[i]);
    if (opposed) {
      // Gaps are filled only when the next opposed character turns up, so blanks after a phrase
      // stay outside it. With opposed letters at 0 and 2 and a blank at 1, gaps 1 and 2 are
      // inside, and gap 0, the phrase's left edge, is not.
      if (phraseEnd > 0) std::fill(inside.begin() + phraseEnd, inside.begin() + i + 1, true);
      phraseEnd = i + 1;
    } else if (direction) {
      phraseEnd = 0;
    }
  }
  return inside;
}

// In visual order a paragraph that runs right to left has its mark, or else its first letter, at the end.
bool ReadsRightToLeft(std::u32string_view paragraph) {
  // The marks decide before any letter, and a leading left-to-right mark wins over a right-to-left
  // one further on.
  if (paragraph.starts_with(kLeftToRight)) return false;
  if (paragraph.find(kRightToLeft) != std::u32string_view::npos) return true;
  for (auto character = paragraph.rbegin(); character != paragraph.rend(); ++character) {
    if (const auto rightToLeft = IsRightToLeft(*character)) return *rightToLeft;
  }
  return false;
}

// The emoji fonts are in colour, which is not drawn. Only the player's own words hold any, so they are no
// problem.
void ReplaceEmoji(std::u32string& characters, Font font) {
  for (char32_t& character : characters) {
    const bool isPicture = u_hasBinaryProperty(character, UCHAR_EXTENDED_PICTOGRAPHIC) ||
                           u_hasBinaryProperty(character, UCHAR_REGIONAL_INDICATOR);
    if (!isPicture && !u_hasBinaryProperty(character, UCHAR_EMOJI_COMPONENT)) continue;
    // Digits are emoji components as well, and are kept because a font has them. Joiners and
    // variation selectors are invisible and stay.
    if (IsInvisible(character) || Shared<FontLibrary>().HasGlyph(font, character)) continue;
    // A picture becomes a bullet, and a leftover part such as a skin tone becomes invisible.
    // Replacing one for one keeps the characters in step with their colours.
    character = isPicture ? kEmojiStandIn : kWordJoiner;
  }
}

void ReplaceControls(std::u32string& characters) {
  for (char32_t& character : characters) {
    // Newlines stay, for Shape to split at. A carriage return turns invisible, so "\r\n" ends one
    // paragraph, not two.
    if (character == U'\n' || u_charType(character) != U_CONTROL_CHAR) continue;
    character = character == U'\t' ? U' ' : kWordJoiner;
  }
}

// Null only when there are no fonts at all.
FontFace* ChooseFace(Font font, char32_t character, FontFace* previous) {
  FontLibrary& fonts = Shared<FontLibrary>();
  // Staying with the face before it, a joiner does not cut a word into two runs.
  if (IsInvisible(character)) return previous ? previous : fonts.FaceFor(font, U' ');
  const bool isMark = U_GET_GC_MASK(character) & U_GC_M_MASK;
  // HarfBuzz can place a mark on its letter only when both are in one run.
  if (isMark && previous && previous->Has(character)) return previous;
  if (FontFace* face = fonts.FaceFor(font, character)) return face;
  ReportProblem("missing glyph", fmt::format("U+{:04X}", static_cast<unsigned>(character)));
  return fonts.FaceFor(font, U' ');
}

void ShapeRun(const Run& run, const ColoredText& text, std::vector<ShapedGlyph>& glyphs) {
  // There is no face when there are no fonts, and in the empty run that ShapeParagraph starts
  // with.
  if (!run.face) return;
  hb_buffer_t* buffer = Shared<ShapingBuffer>().buffer.get();
  hb_buffer_clear_contents(buffer);
  // HarfBuzz gets the whole text with the run's range in it, so each cluster it reports is an
  // index into the whole text, as `colors` needs.
  hb_buffer_add_codepoints(buffer, reinterpret_cast<const hb_codepoint_t*>(text.characters.data()),
                           text.characters.size(), run.begin, run.end - run.begin);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, run.script);
  hb_shape(run.face->Shaper(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  // The shaper has no scale set and measures in font units: 500 in a font of 1000 to the em is an
  // advance of 0.5.
  const float em = run.face->UnitsPerEm();
  for (unsigned i = 0; i < count; ++i) {
    const std::uint32_t cluster = infos[i].cluster;
    glyphs.push_back({.face = run.face,
                      .id = infos[i].codepoint,
                      .character = cluster,
                      .advance = positions[i].x_advance / em,
                      .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em,
                      .color = text.colors[cluster],
                      .blank = u_isWhitespace(text.characters[cluster]) != 0,
                      .startsCluster = i == 0 || infos[i - 1].cluster != cluster});
  }
}

// For each character, whether a line may begin with it.
std::vector<bool> LineStarts(std::u32string_view characters) {
  // One longer than the text, since ICU reports the end as a break too.
  std::vector<bool> starts(characters.size() + 1);
  icu::BreakIterator* breaks = Shared<LineBreaker>().breaks.get();
  if (!breaks) return starts;

  const auto text = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                                  static_cast<int32_t>(characters.size()));
  breaks->setText(text);
  std::size_t index = 0;
  for (int32_t from = 0, to = breaks->next(); to != icu::BreakIterator::DONE;
       from = to, to = breaks->next()) {
    // ICU counts UTF-16 units, and a character beyond U+FFFF takes two. After "a", one such
    // character and a blank, ICU stands at 4 and `index` at 3.
    index += text.countChar32(from, to - from);
    // Korean reads better broken between words, although the standard allows it between syllables.
    starts[index] =
        index == characters.size() || !IsHangul(characters[index]) || u_isWhitespace(characters[index - 1]);
  }
  return starts;
}

}  // namespace

void ShapedText::Shape(std::string_view text, Font font, bool readTags) {
  const int generation = Shared<FontLibrary>().Generation();
  // `fontGeneration_` starts at -1 and the library's count at 0, so the first call always shapes,
  // even an empty text.
  if (text == source_ && font == font_ && readTags == readTags_ && generation == fontGeneration_) return;
  source_ = text;
  font_ = font;
  readTags_ = readTags;
  fontGeneration_ = generation;
  breaksFound_ = false;

  text_.characters.reserve(kShortText);
  text_.colors.reserve(kShortText);
  glyphs_.reserve(kShortText);
  text_.Read(source_, readTags);
  ReplaceControls(text_.characters);
  ReplaceEmoji(text_.characters, font);
  glyphs_.clear();
  paragraphs_.clear();
  // The `<=` gives an empty text one paragraph, and "a\n" two, the second of them empty.
  for (std::size_t begin = 0; begin <= text_.characters.size();) {
    const std::size_t end = std::min(text_.characters.find(U'\n', begin), text_.characters.size());
    ShapeParagraph(begin, end);
    begin = end + 1;
  }
}

void ShapedText::ShapeParagraph(std::size_t begin, std::size_t end) {
  const std::size_t firstGlyph = glyphs_.size();
  Run run{begin, begin};
  for (std::size_t i = begin; i < end; ++i) {
    FontFace* face = ChooseFace(font_, text_.characters[i], run.face);
    const hb_script_t script = ScriptOf(text_.characters[i]);
    const bool otherScript =
        script != run.script && script != HB_SCRIPT_COMMON && run.script != HB_SCRIPT_COMMON;
    // Common characters never cut a run by script. With one face for a Latin word, a blank and a
    // Cyrillic word, the blank stays in the first run and the second begins at the Cyrillic
    // letter.
    if (face != run.face || otherScript) {
      ShapeRun(run, text_, glyphs_);
      run = {i, i, face};
    }
    if (script != HB_SCRIPT_COMMON) run.script = script;
    run.end = i + 1;
  }
  ShapeRun(run, text_, glyphs_);
  const std::u32string_view characters = std::u32string_view(text_.characters).substr(begin, end - begin);
  // The bounds count glyphs, not characters: a ligature makes one glyph of several characters.
  paragraphs_.push_back({firstGlyph, glyphs_.size(), ReadsRightToLeft(characters)});
}

void ShapedText::FindBreaks() {
  if (breaksFound_) return;
  breaksFound_ = true;
  const std::vector<bool> starts = LineStarts(text_.characters);
  for (const Paragraph& paragraph : paragraphs_) {
    const std::vector<bool> opposed =
        InOpposedPhrase(Characters(paragraph.begin, paragraph.end), paragraph.rightToLeft);
    // The first glyph is left out, as a line begins there anyway.
    for (std::size_t i = paragraph.begin + 1; i < paragraph.end; ++i) {
      ShapedGlyph& glyph = glyphs_[i];
      // `opposed` starts at the character of the paragraph's first glyph, so the index is taken
      // from there.
      glyph.inOpposedPhrase = opposed[glyph.character - glyphs_[paragraph.begin].character];
      // A right-to-left paragraph is reversed outside its opposed phrases, a left-to-right one
      // only inside them. There a line may begin at the first blank to the right of a word.
      const bool reversed = paragraph.rightToLeft != glyph.inOpposedPhrase;
      // The rules for punctuation do not hold for reversed text, whose words all have blanks between them.
      const bool allowed = reversed ? glyph.blank && !glyphs_[i - 1].blank : starts[glyph.character];
      glyph.breakBefore = glyph.startsCluster && allowed;
    }
  }
}

float ShapedText::Width(std::size_t begin, std::size_t end) const {
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) width += glyphs_[i].advance;
  return width;
}

std::u32string_view ShapedText::Characters(std::size_t begin, std::size_t end) const {
  if (begin >= end) return {};
  const std::size_t first = glyphs_[begin].character;
  // `end` may be the first glyph of the next paragraph, which brings the newline between them into
  // the range; the last line cuts it off.
  const std::size_t last = end < glyphs_.size() ? glyphs_[end].character : text_.characters.size();
  const std::u32string_view characters = std::u32string_view(text_.characters).substr(first, last - first);
  return characters.substr(0, characters.find(U'\n'));
}

}  // namespace lanefall::inline engine
