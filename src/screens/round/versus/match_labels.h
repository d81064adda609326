#pragma once

// What all the head-to-head screens draw.

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace lanefall::inline screens {

// Puts a head picture in the node's image.
void ShowHead(Node& picture, std::string_view headIcon);

// Writes a caption and its value in the node's text, as "Win rate 42%".
void ShowFigure(Node& label, std::string_view captionKey, std::string value);
void ShowOwnWinRate(Node& label);

}  // namespace lanefall::inline screens
