/*
 * Makes a surname from random syllables, a consonant part and then a vowel part each. `Stem` joins
 * syllables until its drawn count is reached or `Grows` stops it. `GenerateSurname` then
 * capitalizes the stem and lets one weighted roll decide between leaving it bare and adding an
 * ending or a prefix.
 */
#include "play/versus/opponent_name.h"

#include <array>

#include "core/util/strings.h"

namespace lanefall::inline play {
namespace {

// A part that stands twice is drawn twice as often.
constexpr std::array kVowels{"a",  "a",  "a",  "a",  "a",  "e",   "e",    "e",  "e",  "e",  "e",    "e",
                             "e",  "e",  "e",  "e",  "i",  "i",   "i",    "o",  "o",  "o",  "u",    "y",
                             "ee", "ee", "ea", "ea", "ey", "eau", "eigh", "oa", "oo", "ou", "ough", "ay"};
constexpr std::array kCommonConsonants{"s", "s", "s", "s",  "t",  "t",  "t",  "t",  "t",  "n", "n",
                                       "r", "l", "d", "sm", "sl", "sh", "sh", "th", "th", "th"};
constexpr std::array kOtherConsonants{"sh", "sh", "st", "st", "b", "c", "f",  "g",
                                      "h",  "k",  "l",  "m",  "p", "p", "ph", "wh"};
constexpr std::array kInnerConsonants{"x",  "ss", "ss", "ch", "ch", "ck", "ck", "dd", "kn", "rt", "gh", "mm",
                                      "nd", "nd", "nn", "pp", "ps", "tt", "ff", "rr", "rk", "mp", "ll"};
constexpr std::array kRareConsonants{"j", "j", "j", "v", "v", "w", "w", "w", "z", "qu", "qu"};
constexpr std::array kSyllableCounts{2, 2, 2, 2, 2, 2, 3, 3, 3, 4};

// In letters.
constexpr int kShortStem = 4;
constexpr int kLongStem = 7;

int PerMille(Random& random) { return random.Range(0, 1000); }

// Inside a word, rolls from 775 to 874 give an inner consonant. At its start they fall through to
// the other consonants, so no name begins with "ck" or "tt".
const char* Consonant(bool inner, Random& random) {
  const int roll = PerMille(random);
  if (roll < 775) return random.Pick(kCommonConsonants);
  if (inner && roll < 875) return random.Pick(kInnerConsonants);
  return roll >= 985 ? random.Pick(kRareConsonants) : random.Pick(kOtherConsonants);
}

// Up to 4 letters a stem goes on; at 5 or 6 it does so one time in five, at 7 about one time in a
// hundred, and beyond that not at all.
bool Grows(int length, Random& random) {
  if (length <= kShortStem) return true;
  if (PerMille(random) < 800) return false;
  return length < kLongStem || (length == kLongStem && PerMille(random) >= 950);
}

std::string Stem(Random& random) {
  std::string stem;
  // The drawn count is an upper limit: a first syllable such as "though" has 6 letters and often
  // ends the stem by itself.
  for (int left = random.Pick(kSyllableCounts); left > 0; --left) {
    stem += Consonant(!stem.empty(), random);
    stem += random.Pick(kVowels);
    if (!Grows(static_cast<int>(stem.size()), random)) break;
  }
  return stem;
}

std::string Capitalized(const std::string& word) {
  return Strings::Upper(word.substr(0, 1)) + word.substr(1);
}

bool SuitsMc(const std::string& stem) {
  return std::ssize(stem) <= kShortStem || stem.ends_with("ay") || stem.ends_with("e") ||
         stem.ends_with("ea") || stem.ends_with("oo");
}

}  // namespace

std::string GenerateSurname(Random& random) {
  const std::string stem = Capitalized(Stem(random));
  const int length = static_cast<int>(stem.size());
  // A long stem is more often left as it is.
  const int roll = PerMille(random) + length * (length < kLongStem ? 10 : -25);
  if (roll < 400) return stem;
  if (roll < 775) return stem + random.Pick(kCommonConsonants);
  if (roll < 825) return stem + random.Pick(kOtherConsonants);
  if (roll < 840) return stem + "ski";
  if (roll < 860) return stem + "son";
  // "Ree" becomes "McRee", while "Thesou", too long and with no fitting end, becomes "Thesouez".
  return SuitsMc(stem) ? "Mc" + stem : stem + "ez";
}

}  // namespace lanefall::inline play
