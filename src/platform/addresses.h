#pragma once

#include <string>

namespace lanefall::inline platform {

struct Settings;

// Everything that the game may call or open, reached as Shared<Addresses>().
struct Addresses {
  // What the settings leave empty is on the embedded server, whose address is `embedded`.
  Addresses(const Settings& settings, const std::string& embedded);

  // With no slash at its end; "/android/…" is added to it.
  std::string resourceServer;
  // Answers {"country": "US"}.
  std::string countryLookup;
  // The file of ad-revenue thresholds.
  std::string thresholds;
  // Answers {"utc_ms": 1781517600000}.
  std::string timeServer;
  // For a `Ping`.
  std::string pingTarget;
  std::string privacyPage;
  std::string contactPage;
  std::string storePage;
};

}  // namespace lanefall::inline platform
