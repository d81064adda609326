/*
 * Fetches the country lookup, takes the "country" text out of the JSON answer and stores it as a
 * record. Each failure returns before the write, which is what keeps the earlier value.
 */
#include "core/records/load_country_info.h"

#include <nlohmann/json.hpp>

#include "core/records/record_data_mgr.h"
#include "core/util/strings.h"
#include "engine/base/log.h"
#include "engine/net/web_request.h"
#include "engine/scene/fields.h"
#include "platform/addresses.h"

namespace lanefall::inline core {
namespace {

void StoreCountry(const WebRequest& request) {
  if (!request.Succeeded()) return LogError("{}", request.Error());

  // With exceptions off, a malformed body gives a discarded value, on which `find` returns
  // `end()`, so it leaves by the same return as a missing field.
  const auto answer = nlohmann::json::parse(request.Body(), nullptr, /*allow_exceptions=*/false);
  const auto field = answer.find("country");
  if (field == answer.end() || !field->is_string()) return;

  // Upper case makes "us" and "US" the same record.
  const std::string country = Strings::Upper(field->get<std::string>());
  RecordDataMgr::Instance().SetRecordDataStr(RecordKey::kCountryCodeByIp, country);
  LogInfo("LoadCountryInfo:{},{}", request.Body(), country);
}

}  // namespace

LANEFALL_COMPONENT(LoadCountryInfo);

void LoadCountryInfo::LoadCountry() {
  Shared<Web>().Fetch(this, Shared<Addresses>().countryLookup, StoreCountry);
}

}  // namespace lanefall::inline core
