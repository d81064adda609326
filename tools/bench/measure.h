#pragma once

#include <cstdint>
#include <vector>

namespace lanefall::bench {

// Milliseconds from some fixed moment: of this thread's work, which other programs do not add to, and of real
// time.
double CpuMs();
double WallMs();

// How many times this thread has called `operator new`.
std::int64_t Allocations();
// The memory that the process occupies: now, and at most so far.
double RssMb();
double PeakRssMb();

// The value that this share of the samples does not exceed, as 0.99. Throws when there are none.
double Percentile(std::vector<double> samples, double share);

}  // namespace lanefall::bench
