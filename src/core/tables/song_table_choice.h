#pragma once

#include <string>
#include <vector>

namespace lanefall::inline core {

// What decides which catalogue a player gets. Countries may be in any case, and empty when unknown.
struct Market {
  bool inIpRegion = false;
  bool android = true;
  std::string simCountry;
  std::string ipCountry;
  std::string systemLanguage;
  std::string channel;
  std::vector<std::string> arabicCountries;

  // This player's, by the records as they stand.
  static Market Current();
};

// The name of the market's song table, as "Tables/SoundData_jp". The SIM's country counts first, then the
// address's, then the language.
std::string ChooseSongTable(const Market& market);

}  // namespace lanefall::inline core
