#pragma once

namespace lanefall::inline analysis {

// Four floats that are computed side by side, each exactly as it would be alone. The heavy loops of the
// analysis run four independent sums in one, which makes them faster without changing a bit of any result.
inline constexpr int kQuadWidth = 4;
using Quad = float __attribute__((vector_size(kQuadWidth * sizeof(float))));

}  // namespace lanefall::inline analysis
