/*
 * Rewrites text from typing order into screen order, keeping a colour with each character.
 * `ToVisualOrder` composes the text, reads its colour tags and splits it at line breaks. Each
 * paragraph then has its Arabic joined and its runs reordered, in that order, since joining
 * depends on which letters follow each other as typed. The results gather in one `ColoredText`,
 * which finally writes the tags again.
 */
#include <unicode/normalizer2.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>

#include "engine/text/color_tags.h"
#include "engine/text/unicode.h"

namespace lanefall::inline engine {
namespace {

// A paragraph as ICU wants it, with a colour for each code unit.
struct Paragraph {
  std::u16string units;
  std::vector<std::optional<Color>> colors;

  void Append(char32_t character, const std::optional<Color>& color) {
    if (U_IS_BMP(character)) {
      units += static_cast<char16_t>(character);
    } else {
      units += {U16_LEAD(character), U16_TRAIL(character)};
    }
    // A character outside the BMP adds two units, and both get its colour, so the two containers
    // share their indices.
    colors.resize(units.size(), color);
  }
  int32_t Length() const { return static_cast<int32_t>(units.size()); }
};

bool IsMark(UChar32 character) { return U_GET_GC_MASK(character) & U_GC_M_MASK; }

bool RunsRightToLeft(char32_t character) {
  const UCharDirection direction = u_charDirection(character);
  return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

std::string Composed(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* composer = icu::Normalizer2::getNFCInstance(status);
  // Text that cannot be composed is still shown, with its accents as they came.
  if (U_FAILURE(status)) return std::string(text);
  std::string result;
  icu::StringByteSink<std::string> sink(&result);
  composer->normalizeUTF8(0, {text.data(), static_cast<int32_t>(text.size())}, sink, nullptr, status);
  return result;
}

Paragraph WithArabicJoined(const Paragraph& paragraph) {
  // The vowel marks are held back: ICU would give them forms that stand beside their letters, not over them.
  std::u16string letters = paragraph.units;
  std::erase_if(letters, IsMark);
  // The output is as long as the input, so that letters and forms can be matched up one by one
  // below.
  std::u16string joined(letters.size(), u' ');
  const auto length = static_cast<int32_t>(letters.size());
  UErrorCode status = U_ZERO_ERROR;
  u_shapeArabic(letters.data(), length, joined.data(), length,
                U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_FIXED_SPACES_NEAR | U_SHAPE_PRESERVE_PRESENTATION,
                &status);
  if (U_FAILURE(status)) return paragraph;

  Paragraph result;
  auto next = joined.begin();
  for (int32_t i = 0; i < paragraph.Length(); ++i) {
    const char16_t original = paragraph.units[i];
    // Marks were not shaped, so they take no form from `joined`. The other units use up exactly
    // its length.
    const char16_t form = IsMark(original) ? original : *next++;
    // Lam and alef become one ligature and a space that fills the length. A space where the
    // original had none is that filler and is dropped, while typed spaces stay.
    const bool takenIntoLigature = form == u' ' && original != u' ';
    if (!takenIntoLigature) result.Append(form, paragraph.colors[i]);
  }
  return result;
}

void AppendRange(const Paragraph& paragraph, int32_t begin, int32_t end, bool mirror, ColoredText& visual) {
  while (begin < end) {
    // One colour for each character, although the source has one for each unit: `U16_NEXT` steps
    // over both halves of a pair.
    visual.colors.push_back(paragraph.colors[begin]);
    UChar32 character = 0;
    U16_NEXT(paragraph.units, begin, end, character);
    // In a right-to-left run "(" has to become ")" to go on opening towards its text. Characters
    // without a mirror image come back unchanged.
    visual.characters += static_cast<char32_t>(mirror ? u_charMirror(character) : character);
  }
}

// Marks stay behind the letter that carries them.
void AppendReversed(const Paragraph& paragraph, int32_t begin, int32_t end, ColoredText& visual) {
  // Walks back from the end and copies a letter together with its marks, read forwards. Letter A,
  // mark m, letter B gives B, then A and m. A mark at the very start has no letter and is copied
  // by itself.
  for (int32_t letter = end; letter > begin;) {
    UChar32 character = 0;
    U16_PREV(paragraph.units, begin, letter, character);
    if (IsMark(character) && letter > begin) continue;
    AppendRange(paragraph, letter, end, true, visual);
    end = letter;
  }
}

void AppendReordered(const Paragraph& paragraph, ColoredText& visual) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer order(ubidi_open());
  // The first strongly directed character sets the paragraph's direction, and without one it is
  // left to right.
  ubidi_setPara(order.getAlias(), paragraph.units.data(), paragraph.Length(), UBIDI_DEFAULT_LTR, nullptr,
                &status);
  const int32_t runs = ubidi_countRuns(order.getAlias(), &status);
  // Runs come in order from left to right on the screen, but `begin` counts in typing order. A
  // number in a Hebrew sentence is a left-to-right run, so 12 does not turn into 21.
  for (int32_t run = 0; run < runs; ++run) {
    int32_t begin = 0, length = 0;
    if (ubidi_getVisualRun(order.getAlias(), run, &begin, &length) == UBIDI_RTL) {
      AppendReversed(paragraph, begin, begin + length, visual);
    } else {
      AppendRange(paragraph, begin, begin + length, false, visual);
    }
  }
}

}  // namespace

std::string ToVisualOrder(std::string_view text) {
  std::string composed = Composed(text);
  ColoredText logical;
  logical.Read(composed);
  // Without a right-to-left character the order is already right, and the tags stay as written. A
  // right-to-left mark counts as one, so it alone leads to the full path.
  if (std::ranges::none_of(logical.characters, RunsRightToLeft)) return composed;

  ColoredText visual;
  Paragraph paragraph;
  for (std::size_t i = 0; i < logical.characters.size(); ++i) {
    const char32_t character = logical.characters[i];
    if (character != U'\n' && character != U'\r') {
      paragraph.Append(character, logical.colors[i]);
      continue;
    }
    // Line breaks are added here rather than reordered, so they stay between their paragraphs. For
    // "\r\n" the second break finds an empty paragraph, which adds nothing.
    AppendReordered(WithArabicJoined(paragraph), visual);
    paragraph = {};
    visual.characters += character;
    visual.colors.push_back(logical.colors[i]);
  }
  // The last paragraph has no line break to trigger it.
  AppendReordered(WithArabicJoined(paragraph), visual);
  return visual.ToTaggedText();
}

}  // namespace lanefall::inline engine
