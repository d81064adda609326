#pragma once

#include <map>
#include <string>

#include "core/launch.h"
#include "core/ports.h"
#include "core/records/record_data_mgr.h"
#include "core/util/strings.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "support/platform_test.h"

namespace lanefall {

// A running platform whose configuration is loaded: the game's own tables from content/tables, under any that
// the test puts in `texts`.
class CoreTest : public PlatformTest {
 protected:
  // A text of the table format from its names line and rows, with '|' for the tabs.
  static std::string Table(std::string_view namesAndRows) {
    return "titles\n" + Strings::ReplaceAll(std::string(namesAndRows), "|", "\t");
  }

  static RecordDataMgr& Records() { return RecordDataMgr::Instance(); }
  // As "2026-06-15T10:00:00".
  static void SetNow(std::string_view time) { Shared<Clock>().SetNow(ParseLocalTime(time).value()); }
  // Makes the player one whom a campaign brought.
  static void LeaveIpRegion() { Records().SetRecordDataStr(RecordKey::kAfChannelName, "campaign"); }
  // Counted from the newest: 0 is the last line.
  static std::string LogLineBack(std::size_t back) {
    return RecentLog().at(RecentLog().size() - 1 - back).text;
  }

  void OnStarted() override {
    Provide<TextSource>(std::make_unique<Source>(texts, shippedTexts));
    Launch::Instance().isConfigFinish = true;
  }

  // By name without ".txt", as "Tables/SkinData".
  std::map<std::string, std::string> texts;
  // As they shipped, by the same names; none unless the test puts them here.
  std::map<std::string, std::string> shippedTexts;

 private:
  class Source : public TextSource {
   public:
    Source(std::map<std::string, std::string>& texts, std::map<std::string, std::string>& shipped)
        : texts_(texts), shipped_(shipped) {}

    const std::string* LoadShippedText(std::string_view name) override {
      const auto found =
          shipped_.find(std::string(name.ends_with(".txt") ? name.substr(0, name.size() - 4) : name));
      return found == shipped_.end() ? nullptr : &found->second;
    }

    const std::string* LoadText(std::string_view name) override {
      const std::string key(name.ends_with(".txt") ? name.substr(0, name.size() - 4) : name);
      if (texts_.contains(key)) return &texts_[key];
      const auto file =
          ReadFile(SourceFolder() / "content" / (Strings::ReplaceAll(key, "Tables/", "tables/") + ".tsv"));
      if (!file) return nullptr;
      texts_[key] = *file;
      return &texts_[key];
    }

   private:
    std::map<std::string, std::string>& texts_;
    std::map<std::string, std::string>& shipped_;
  };
};

}  // namespace lanefall
