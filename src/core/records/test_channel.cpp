#include "core/const.h"
#include "core/launch.h"
#include "core/records/record_data_mgr.h"
#include "core/tables/channel_data.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace lanefall::inline core {

void RecordDataMgr::SetGameChannel(std::string stored) {
  ChannelDataManager& table = ChannelDataManager::Instance();
  const bool tableChanged = table.CheckChangeChannel();
  const bool sameVersion = GetRecordDataStr(RecordKey::kChannelPickVersion) == Const::AppVersion;

  std::string channel = std::move(stored);
  if (tableChanged || channel.empty() || !sameVersion) {
    if (const ChannelData* drawn = table.PickByShare(Shared<Random>().Value())) channel = drawn->Name;
    const bool updated = !Launch::Instance().isFirst && !sameVersion;
    if (updated || gameChannel_ == Const::defaultChannel) channel = Const::defaultChannel;
    table.SaveChannelData();
  }
  LogInfo("渠道： {}", channel);
  SetChannel(std::move(channel));
}

void RecordDataMgr::SetChannel(std::string channel) {
  gameChannel_ = std::move(channel);
  SetRecordDataStr(RecordKey::kGameChannel, gameChannel_);
  SetRecordDataStr(RecordKey::kChannelPickVersion, Const::AppVersion);
}

}  // namespace lanefall::inline core
