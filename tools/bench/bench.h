#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.h"

namespace lanefall::bench {

// What a benchmark measured, printed as one JSON object in this order.
class Report {
 public:
  void Add(std::string_view name, double value);
  void Add(std::string_view name, std::span<const int> values);
  std::string Json() const { return "{" + fields_ + "}"; }

 private:
  void Append(std::string_view name, std::string_view json);

  std::string fields_;
};

// The benchmarks, each in a file of its own and listed in main.cpp. `argument` is the word after the
// benchmark's name. One that cannot be run throws.
Report Play(const Settings& settings, const std::string& argument);
Report AnalyseFile(const Settings& settings, const std::string& file);
Report Sync(const Settings& settings, const std::string& argument);
Report Start(const Settings& settings, const std::string& argument);
Report Scroll(const Settings& settings, const std::string& argument);
Report Memory(const Settings& settings, const std::string& argument);

}  // namespace lanefall::bench
