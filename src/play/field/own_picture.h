#pragma once

#include <string>

#include "engine/render/texture.h"

namespace lanefall::GlobalFunc {

// Loads a picture of the player's own for the play field, and notes it as the background. Null when the file
// is missing, which changes no record, or does not decode, which switches the own picture off.
TexturePtr GetMediaCallback(const std::string& path);

}  // namespace lanefall::GlobalFunc
