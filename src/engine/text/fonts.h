#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace lanefall::inline engine {

class FontFace;

// The last two are plain fonts, which stand in for the first two in a language that those cannot write.
enum class Font { Regular, Bold, Icons, Default, DefaultBold };

// "regular", "bold", "icons", "plain" or "plainBold".
bool ParseField(std::string_view text, Font& value);

// The game's fonts and their fallbacks, reached as Shared<FontLibrary>(). A file is opened when a character
// first needs it.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();

  // A tag such as "ja", "ko", "zh-CN" or "zh-TW", which chooses among the regional forms of Han characters.
  void SetLanguage(std::string_view tag);
  // Changes when text that is already laid out would now look different.
  int Generation() const { return generation_; }

  // Whether the font or one of its fallbacks can show the character.
  bool HasGlyph(Font font, char32_t character) { return FaceFor(font, character) != nullptr; }
  // Whether the character is a letter that only a fallback has.
  bool LacksLetter(Font font, char32_t character);
  // The first face that has the character, or null.
  FontFace* FaceFor(Font font, char32_t character);

 private:
  class Installed;

  FontFace* Search(Font font, char32_t character);

  std::unique_ptr<Installed> installed_;
  std::string_view hanFamily_;
  std::map<std::pair<Font, char32_t>, FontFace*> fallbacks_;
  int generation_ = 0;
};

}  // namespace lanefall::inline engine
