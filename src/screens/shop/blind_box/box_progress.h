#pragma once

namespace lanefall::inline engine {
class Node;
}

namespace lanefall::inline screens {

// Lights the first `stars` of a row whose places are named from "1", each with a child "Won".
void ShowStarRow(const Node& row, int stars);
// Draws the piece `BoxProgress`: a box's four stars, on a bar that runs from the first to the last.
void ShowBoxProgress(const Node& progress, int stars);

}  // namespace lanefall::inline screens
