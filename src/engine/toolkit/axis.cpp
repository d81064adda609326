/*
 * Reads axes, paddings and alignments from template text, leaving the target untouched when the
 * text is not valid.
 */
#include "engine/toolkit/axis.h"

#include "engine/scene/fields.h"

namespace lanefall::inline engine {

bool ParseField(std::string_view text, Axis& axis) {
  if (text != "x" && text != "y") return false;
  axis = text == "x" ? kHorizontal : kVertical;
  return true;
}

bool ParseField(std::string_view text, Padding& padding) {
  std::vector<float> n;
  if (!ParseField(text, n) || (n.size() != 1 && n.size() != 2 && n.size() != 4)) return false;
  // The remainder repeats short lists: "10 20" gives left 10, top 20, right 10, bottom 20, and one
  // number goes to all sides. The check above keeps the count from being zero.
  padding = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
  return true;
}

bool ParseField(std::string_view text, Alignment& alignment) {
  constexpr std::string_view kNames[3][3] = {{"top-left", "top", "top-right"},
                                             {"left", "center", "right"},
                                             {"bottom-left", "bottom", "bottom-right"}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (kNames[row][column] != text) continue;
      // "bottom-left" is row 2, column 0, which gives x 0 and y 1.
      alignment = {column * 0.5f, row * 0.5f};
      return true;
    }
  }
  return false;
}

}  // namespace lanefall::inline engine
