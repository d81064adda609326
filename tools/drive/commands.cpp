/*
 * Turns one line of a script into an action on the running game and answers with one line of JSON.
 * RunCommand wraps the line in a Call, takes off the first word, finds it in the command table and
 * runs its function, which reads its arguments from what is left and adds to the answer. Reading
 * consumes the line, so arguments must be read in the order in which they are written. Functions
 * report failure by throwing, and RunCommand turns the exception into an answer with "ok" false
 * and the error's text.
 */
#include "drive/commands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/records/record_data_mgr.h"
#include "core/round/game_data_mgr.h"
#include "core/tables/song_data.h"
#include "drive/bot.h"
#include "drive/sight.h"
#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"
#include "engine/toolkit/control.h"
#include "engine/toolkit/input.h"
#include "engine/toolkit/inspect.h"
#include "engine/toolkit/text.h"
#include "play/round/game_logic.h"
#include "play/tile/front_row.h"
#include "play/tile/path_item.h"
#include "resources/audio_mgr.h"
#include "ui/root/ui_root.h"

namespace lanefall::drive {
namespace {

using Json = nlohmann::ordered_json;

// A command being carried out: the words that follow its name, and its answer.
struct Call {
  // Takes the next word and the spaces after it off the line: "down 1 40 90" gives "down" and
  // leaves "1 40 90". After the last word find_first_not_of answers npos, which std::min cuts to
  // the length, so the rest becomes empty.
  std::string_view Word() {
    const std::string_view word = Text().substr(0, rest.find(' '));
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ', word.size())));
    return word;
  }
  // All the rest of the line.
  std::string_view Text() const {
    // Word and Read come through here too, so a missing argument of any kind ends in this error.
    if (rest.empty()) throw std::runtime_error("too few arguments");
    return rest;
  }
  template <class Number>
  Number Read() {
    const std::string_view word = Word();
    Number number{};
    // "nan" and "inf" are refused even where the parser takes them, so that no such value reaches
    // a position or a duration.
    if (!ParseField(word, number) || !std::isfinite(number))
      throw std::runtime_error(fmt::format("bad number {}", word));
    return number;
  }
  // Scripts measure from the top of the screen, the world from its bottom.
  Vec2 Point() {
    const float x = Read<float>();
    // On a screen 1920 high, a y of 100 in the script becomes 1820 in the world.
    return {x, Engine::Current().ScreenSize().y - Read<float>()};
  }

  Driver& driver;
  // A view into the caller's line, which has to outlive the call.
  std::string_view rest;
  Json answer = {{"ok", true}};
};

double Tidy(double value) { return std::round(value * 1000) / 1000; }

// Answers [x, y, width, height]. The world's y grows upwards, so the top edge is max.y: on a
// screen 1920 high, a rect from y 1700 to 1800 is given a y of 120 and a height of 100.
Json FromTopLeft(const Rect& rect) {
  return {Tidy(rect.min.x), Tidy(Engine::Current().ScreenSize().y - rect.max.y), Tidy(rect.Width()),
          Tidy(rect.Height())};
}

// A text's size as it is drawn, in canvas units: the scales of its node and of those above it count too.
double DrawnFontSize(const Node& node) {
  const float local = node.LocalRect().Height();
  const float scale = local > 0 ? node.WorldRect().Height() / local / UIRoot::GetMainCanvasXYScaler() : 1;
  return node.GetComponent<Text>()->FittedFontSize() * scale;
}

// The optional keys are written only where they apply, so a reader must take a missing "button" or
// "overflow" as false.
void Tree(Call& call) {
  Json& nodes = call.answer["nodes"] = Json::array();
  for (const Node* node : ShownNodes()) {
    Json entry = {{"path", UniquePath(*node)}, {"rect", FromTopLeft(node->WorldRect())}};
    if (const auto text = ShownText(*node)) {
      entry["text"] = *text;
      entry["fontSize"] = Tidy(DrawnFontSize(*node));
    }
    if (TakesTaps(*node)) entry["button"] = true;
    if (const Control* control = node->GetComponent<Control>(); control && control->reach > 0)
      entry["reach"] = control->reach;
    if (TextOverflows(*node)) entry["overflow"] = true;
    nodes.push_back(std::move(entry));
  }
}

Json Describe(const PathItem& tile) {
  Json turns = Json::array();
  // Track and time are paired by index, and the shorter list sets the number of turns.
  for (std::size_t i = 0; i < tile.noteData.TurningTrack.size() && i < tile.noteData.TurningTime.size(); ++i)
    turns.push_back({tile.noteData.TurningTrack[i], tile.noteData.TurningTime[i]});
  // roadIndex counts from 0, the script's lanes from 1. Turning is asked before hold, so a tile
  // that is both is told as "turning".
  return {{"lane", tile.roadIndex + 1},
          {"kind", tile.IsTurning() ? "turning"
                   : tile.IsHold()  ? "hold"
                                    : "tap"},
          {"start", tile.noteData.StartTime},
          {"end", tile.noteData.EndTime},
          {"rect", FromTopLeft(tile.GetNode().WorldRect())},
          {"front", FrontRow::Has(tile)},
          {"pressed", !tile.Untouched()},
          {"held", tile.Held()},
          {"turns", std::move(turns)}};
}

void State(Call& call) {
  const GameDataMgr& round = GameDataMgr::Instance();
  // From canvas units to pixels; the answer then measures it from the top. A line at 300 units
  // with a scaler of 2 is 600 pixels up, which is 1320 on a screen 1920 high.
  const float touchLine = round.touchLinePos * UIRoot::GetMainCanvasXYScaler();
  call.answer.update({{"windows", ShownWindows()},
                      {"stage", ToString(GameLogic::Instance().Stage())},
                      {"song", round.playSongData ? round.playSongData->SongId : 0},
                      {"songTime", Tidy(AudioMgr::Instance().GetMusicPlayedTime())},
                      {"score", round.Score()},
                      {"combo", round.Combo()},
                      {"lives", round.Hp()},
                      {"stars", round.GameStar()},
                      {"coins", RecordDataMgr::Instance().Game_Coin()},
                      {"touchLine", Tidy(Engine::Current().ScreenSize().y - touchLine)}});
  // Taken only after the other keys are in: an ordered_json object keeps its members in a vector,
  // and adding a key may move them and leave this reference dangling.
  Json& tiles = call.answer["tiles"] = Json::array();
  for (const Ref<PathItem>& tile : PathItem::OnField()) {
    if (tile) tiles.push_back(Describe(*tile));
  }
}

void LoadLevel(Call& call) { LoadSong(call.driver, call.Read<int>()); }

void ReadRecord(Call& call) {
  // Stays null for a key that is not stored, and the answer is still ok.
  Json& value = call.answer["value"];
  if (const auto* stored = Shared<Preferences>().Find(call.Text())) {
    std::visit([&](const auto& held) { value = held; }, *stored);
  }
}

void SetRecord(Call& call) {
  // Declarators are evaluated from left to right, so the key is read before the type.
  const std::string_view key = call.Word(), type = call.Word();
  if (type == "int") {
    Shared<Preferences>().SetInt(key, call.Read<int>());
  } else if (type == "float") {
    Shared<Preferences>().SetFloat(key, call.Read<float>());
  } else if (type == "text") {
    // Uses rest and not Text(), which would throw on an empty value; this way a text can be set to
    // nothing. Spaces inside the value are kept.
    Shared<Preferences>().SetString(key, call.rest);
  } else {
    throw std::runtime_error("the type is int, float or text");
  }
  // The value was written past RecordDataMgr, so what that has cached must be dropped.
  RecordDataMgr::Instance().ForgetCached();
}

void SetFocus(Call& call) {
  if (call.Text() != "on" && call.Text() != "off") throw std::runtime_error("focus is on or off");
  Engine::Current().SetFocused(call.Text() == "on");
}

// A phone takes the focus from an application before it sends it away, and gives it back after.
void Background(Call&) {
  Engine::Current().SetFocused(false);
  Engine::Current().SetPaused(true);
}

void Foreground(Call&) {
  Engine::Current().SetPaused(false);
  Engine::Current().SetFocused(true);
}

void MoveClock(Call& call) {
  const std::optional<LocalTime> time = ParseLocalTime(call.Text());
  if (!time) throw std::runtime_error("a time is written as 2026-06-15T10:00:00");
  Shared<Clock>().SetNow(*time);
}

void TapText(Call& call) {
  const Node* node = FindText(call.Text());
  if (!node) throw std::runtime_error(fmt::format("no text {} is shown", call.Text()));
  call.driver.Tap(*node);
}

void Down(Call& call) {
  // The id needs a statement of its own: the order in which function arguments are evaluated is
  // unspecified, and the point could be read first. The bot numbers its fingers from 2000 up, so a
  // script's ids should stay below that.
  const int id = call.Read<int>();
  Shared<Input>().FingerDown(id, call.Point());
}

void Move(Call& call) {
  const int id = call.Read<int>();
  Shared<Input>().FingerMove(id, call.Point());
}

void Swipe(Call& call) {
  const Vec2 from = call.Point(), to = call.Point();
  call.driver.Swipe(from, to, call.Read<double>());
}

void Resize(Call& call) {
  const int width = call.Read<int>(), height = call.Read<int>();
  if (width < 1 || height < 1) throw std::runtime_error("a screen needs a size");
  Engine::Current().SetScreenSize(Vec2(width, height));
}

void ShowTemplate(Call& call) {
  // The template needs a layer to hang from, so if there is no root yet a frame is run first.
  if (!UIRoot::Find()) call.driver.Frame();
  Instantiate(Shared<TemplateLibrary>().Load(call.Text()),
              &UIRoot::Instance().SafeLayer(ECanvasLayer::Guide));
}

void Reward(Call& call) {
  const std::string_view word = call.Text();
  if (word == "hold") return call.driver.HoldReward();
  if (word != "give") throw std::runtime_error("a reward is held or given");
  if (!call.driver.GiveReward()) throw std::runtime_error("no reward is held back");
}

// The first word of the usage is also the command's name. As run is a plain function pointer, a
// lambda in the table cannot capture anything and gets all it needs from the Call.
struct Command {
  std::string_view usage;
  std::string_view meaning;
  void (*run)(Call&);
};

const Command kCommands[] = {
    {"step SECONDS", "runs frames, at least one", [](Call& call) { call.driver.Step(call.Read<double>()); }},
    {"until PATH", "runs frames until that node is shown",
     [](Call& call) { call.driver.UntilShown(call.Text()); }},
    {"tap PATH", "presses and releases at the node's centre",
     [](Call& call) { call.driver.Tap(call.Text()); }},
    {"taptext TEXT", "the same for the node that shows this text", TapText},
    {"down ID X Y", "puts a finger down, in pixels from the top left", Down},
    {"move ID X Y", "moves it", Move},
    {"up ID", "lifts it", [](Call& call) { Shared<Input>().FingerUp(call.Read<int>()); }},
    {"swipe X Y X Y SECONDS", "draws a finger from one point to another", Swipe},
    {"type TEXT", "types into the focused box", [](Call& call) { Shared<Input>().TypeText(call.Text()); }},
    {"key NAME", "presses a key", [](Call& call) { Shared<Input>().PressKey(call.Text()); }},
    {"focus on|off", "gives or takes the focus", SetFocus},
    {"background", "sends the application away", Background},
    {"foreground", "brings it back", Foreground},
    {"resize WIDTH HEIGHT", "changes the screen", Resize},
    {"song ID", "loads a song, and waits for its start block", LoadLevel},
    {"play SECONDS",
     "a bot plays as a person would, in a manner drawn from the seed, until the time is up or the round ends",
     [](Call& call) { call.driver.Play(call.Read<double>()); }},
    {"tree", "lists the nodes on the screen", Tree},
    {"state", "tells the windows and the round", State},
    {"record KEY", "reads a stored setting", ReadRecord},
    {"set KEY int|float|text VALUE", "stores one", SetRecord},
    {"clock TIME", "moves the local time", MoveClock},
    {"reward hold|give",
     "hold: the next rewarded ad closes without paying, its reward held back; give: that reward arrives now, "
     "and a further give repeats it",
     Reward},
    {"shot FILE", "draws the frame to a PNG", [](Call& call) { call.driver.Shot(call.Text()); }},
    {"show TEMPLATE", "builds a template over everything, to look at it", ShowTemplate},
    {"problems", "lists what was missing or threw so far",
     [](Call& call) { call.answer["problems"] = Shared<Problems>().All(); }},
};

const Command& FindCommand(std::string_view name) {
  for (const Command& command : kCommands) {
    // The whole first word is compared, so "tap" does not match "taptext". A usage without a space
    // is a name as it stands, since substr accepts npos.
    if (command.usage.substr(0, command.usage.find(' ')) == name) return command;
  }
  throw std::runtime_error(fmt::format("unknown command {}", name));
}

}  // namespace

// An empty line is answered with an error too, as Word throws inside the try. A failure replaces
// whatever the command had already put in the answer, but it does not undo frames that were run or
// settings that were stored.
std::string RunCommand(Driver& driver, std::string_view line) {
  Call call{driver, line};
  try {
    FindCommand(call.Word()).run(call);
  } catch (const std::exception& error) {
    call.answer = {{"ok", false}, {"error", error.what()}};
  }
  // No indent keeps the answer on one line. Bytes that are not valid UTF-8 are replaced, because
  // the default handler would throw, and here that is outside the try.
  return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DescribeCommands() {
  std::string text;
  // The longest usage has 28 characters; one of 30 or more would run into its meaning.
  for (const Command& command : kCommands) text += fmt::format("  {:30}{}\n", command.usage, command.meaning);
  return text;
}

}  // namespace lanefall::drive
