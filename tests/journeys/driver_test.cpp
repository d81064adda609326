/*
 * Sends command lines to the driver of a running game and checks its JSON answers: bad lines must
 * fail with an error text and leave the driver usable, and each path the tree lists must find
 * exactly one shown node.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "journeys/journey.h"

namespace lanefall {
namespace {

class DriverCommands : public Journey {
 protected:
  nlohmann::json Ask(std::string_view line) { return nlohmann::json::parse(drive::RunCommand(Game(), line)); }
};

TEST_F(DriverCommands, AnswerBadLinesWithAnErrorAndGoOn) {
  for (const char* line :
       {"dance", "step", "step soon", "step nan", "tap No/Such/Node", "down 1 2", "focus maybe",
        "set Coin int 1.5", "set Coin list 1", "clock tomorrow", "shot /dev/null/a.png"}) {
    const nlohmann::json answer = Ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer["error"].is_string()) << line;
  }
  EXPECT_EQ(Ask("set Note text two words")["ok"], true);
  EXPECT_EQ(Ask("record Note")["value"], "two words");
  EXPECT_TRUE(Ask("record Nothing")["value"].is_null());
}

TEST_F(DriverCommands, EveryPathOfTheTreeNamesOneNode) {
  StartAtHome();
  const nlohmann::json nodes = Ask("tree")["nodes"];
  // Without this floor a nearly empty tree would pass, since the loop would have little to check.
  ASSERT_GT(nodes.size(), 50u);
  for (const nlohmann::json& node : nodes) {
    EXPECT_EQ(drive::FindAllShown(node["path"].get<std::string>()).size(), 1u) << node["path"];
  }
}

}  // namespace
}  // namespace lanefall
