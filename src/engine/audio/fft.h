#pragma once

#include <complex>
#include <span>

namespace lanefall::inline engine {

// The discrete Fourier transform of a power of two of values, in place and unscaled. It allocates nothing.
void FourierTransform(std::span<std::complex<float>> values);

}  // namespace lanefall::inline engine
