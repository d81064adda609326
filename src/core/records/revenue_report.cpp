#include "core/const.h"
#include "core/en_us.h"
#include "core/records/record_data_mgr.h"
#include "engine/base/log.h"

namespace lanefall::inline core {
namespace {

// The steps are taken from the last of a country's thresholds to the first: top 50 %, and on to top 10 %.
constexpr int kFirstStep = 4;

}  // namespace

double RecordDataMgr::PlayerRevenue() {
  return ParseRevenue(GetRecordDataForDayStr(RecordKey::kAdPlayerRevenue));
}

// Each step is sent on the impression that first carries the day's total past it. An impression may pass
// several.
void RecordDataMgr::SetPlayerRevenue(double total) {
  SetRecordDataForDayStr(RecordKey::kAdPlayerRevenue, EnUs::Number(total));
  const std::string country = GetRecordDataStr(RecordKey::kGamePlayCountry);
  LogInfo("Country: {}", country);
  const auto thresholds = Const::AdLTV_OneDay_Top_Dic().find(country);
  if (thresholds == Const::AdLTV_OneDay_Top_Dic().end()) return;

  int sent = GetRecordDataForDayInt(RecordKey::kRevenueStepsSent);
  for (int step = std::min<int>(kFirstStep, std::ssize(thresholds->second) - 1); step >= 0; --step) {
    const double threshold = thresholds->second[step];
    if ((sent & (1 << step)) != 0 || total < threshold) continue;
    LogInfo("收益上报allRevenue:{}", total);
    LogInfo("收益上报percent:{}", threshold);
    const std::string event = fmt::format("AdLTV_OneDay_Top{}Percent", step * 10 + 10);
    LogInfo("收益上报properties {}", event);
    sent |= 1 << step;
    SetRecordDataForDayInt(RecordKey::kRevenueStepsSent, sent);
    OnRevenueStep(event, total);
  }
}

}  // namespace lanefall::inline core
