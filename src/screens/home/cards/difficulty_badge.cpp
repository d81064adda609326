/*
 * Picks the word, colour and width of a song's difficulty badge from a fixed table, and widens it
 * when the translated word is long.
 */
#include "screens/home/cards/difficulty_badge.h"

#include <algorithm>
#include <array>

#include "core/constant_data.h"
#include "core/language/language_manager.h"

namespace lanefall::inline screens {
namespace {

constexpr float kWidth = 140, kWidthPerLetter = 20, kWidthPerLevel = 2;
constexpr int kLettersThatFit = 4;

constexpr std::array<DifficultyBadge, 5> kBadges{{
    {"easy", ConstantData::EasyColor, kWidth},
    {"hard", ConstantData::HardColor, kWidth},
    {"expert", ConstantData::ExpertColor, kWidth},
    {"crazy", Color::FromHex(0xF57A00), kWidth},
    {"extreme", Color::FromHex(0xC2007A), kWidth},
}};

int LetterCount(std::string_view utf8) {
  // In UTF-8, bytes of the form 10xxxxxx continue a letter, so "é" has two bytes but counts once.
  return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

std::optional<DifficultyBadge> BadgeFor(int hard) {
  if (hard < 1 || hard > std::ssize(kBadges)) return std::nullopt;
  DifficultyBadge badge = kBadges[hard - 1];
  const int extraLetters = LetterCount(LanguageManager::GetString(badge.textKey)) - kLettersThatFit;
  // A word of seven letters at level 5 has three extra, giving 140 + 20 * 3 + 2 * 4 = 208.
  if (extraLetters > 0) badge.width += kWidthPerLetter * extraLetters + kWidthPerLevel * (hard - 1);
  return badge;
}

}  // namespace lanefall::inline screens
