/*
 * Reads clocks, memory use and allocation counts from the system, and picks percentiles from
 * samples. The allocation count comes from replacing the global operator new for the whole
 * program.
 */
#include "bench/measure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <stdexcept>

#include <sys/resource.h>
#include <unistd.h>

namespace lanefall::bench {
namespace {

// One counter for each thread needs no lock, and work on other threads does not show in it.
thread_local std::int64_t allocations = 0;

double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

double CpuMs() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }
double WallMs() { return Milliseconds(CLOCK_MONOTONIC); }
std::int64_t Allocations() { return allocations; }

double RssMb() {
  double allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  // The file counts in pages: 25600 pages of 4096 bytes are 100 MB.
  return residentPages * getpagesize() / (1 << 20);
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this figure in kilobytes.
  return usage.ru_maxrss / 1024.0;
}

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  // Takes the nearest rank without interpolating: a share of 0.5 of 10 samples picks index 4, the
  // fifth smallest. The maximum keeps a share of 0 at the first.
  const auto at = samples.begin() + std::max(0L, std::lround(std::ceil(share * samples.size())) - 1);
  std::ranges::nth_element(samples, at);
  return *at;
}

}  // namespace lanefall::bench

// Only the benchmark links this file, so only its allocations are counted. The array and nothrow forms go
// through these.
void* operator new(std::size_t size) {
  ++lanefall::bench::allocations;
  // malloc may return null for size 0, which would look like a failure here.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
