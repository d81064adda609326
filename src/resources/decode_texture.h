#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace lanefall::inline resources {

// Null, and an error in the log, when the bytes are no picture. Any thread may call it.
TexturePtr DecodeTexture(std::string_view bytes, std::string_view name);

}  // namespace lanefall::inline resources
