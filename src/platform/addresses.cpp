/*
 * Fills in each address from its setting or, where that is empty, from a path on the embedded
 * server.
 */
#include "platform/addresses.h"

#include "platform/settings.h"

namespace lanefall::inline platform {
namespace {

std::string Choose(const std::string& setting, const std::string& usual) {
  return setting.empty() ? usual : setting;
}

}  // namespace

Addresses::Addresses(const Settings& settings, const std::string& embedded)
    : resourceServer(Choose(settings.server, embedded)),
      countryLookup(Choose(settings.countryLookup, embedded + "/country")),
      thresholds(Choose(settings.thresholds, embedded + "/Vozezu.json.txt")),
      timeServer(Choose(settings.timeServer, embedded + "/time")),
      pingTarget(Choose(settings.pingTarget, embedded.substr(embedded.rfind('/') + 1))),
      privacyPage(Choose(settings.privacyPage, embedded + "/pages/privacy.html")),
      contactPage(Choose(settings.contactPage, embedded + "/pages/contact.html")),
      storePage(Choose(settings.storePage, embedded + "/store/apps/details")) {
  while (resourceServer.ends_with('/')) resourceServer.pop_back();
}

}  // namespace lanefall::inline platform
