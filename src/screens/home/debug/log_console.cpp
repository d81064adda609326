/*
 * Shows recent log lines in a recycling list and polls for new ones. Follow calls Refresh at
 * intervals, Refresh swaps lines_ and reloads, and the list then asks back through the ListSource
 * methods for the rows it needs.
 */
#include "screens/home/debug/log_console.h"

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/scroll_view.h"
#include "engine/toolkit/text.h"
#include "ui/root/ui_root.h"

namespace lanefall::inline screens {
namespace {

constexpr double kRefreshSeconds = 0.5;
constexpr float kRowHeight = 76;

Color ColorOf(Severity severity) {
  if (severity == Severity::Error) return Color::FromHex(0xFF7088);
  return Color::FromHex(severity == Severity::Warning ? 0xFFD200 : 0xFFFFFF);
}

}  // namespace

LANEFALL_COMPONENT(LogConsole);

void LogConsole::Open() {
  Node& layer = UIRoot::Instance().SafeLayer(ECanvasLayer::Guide);
  if (!layer.Find("LogConsole")) Instantiate(Shared<TemplateLibrary>().Load("UIPrefabs/LogConsole"), &layer);
}

void LogConsole::OnCreate() {
  list_ = GetNode().Get<RecyclingList>("Lines");
  list_->SetSource(this);
  GetNode().Get<Button>("CloseBtn").onClick.Bind(this, [this] { GetNode().Destroy(); });
}

// Started on each enable. It waits in real seconds, so the console keeps up while game time stands
// still.
Routine LogConsole::Follow() {
  co_await NextFrame();
  while (true) {
    Refresh();
    co_await RealSeconds(kRefreshSeconds);
  }
}

void LogConsole::Refresh() {
  ScrollView& view = list_->View();
  // Follows the log just when the view rests within one row of the end. With a maximum of 1000,
  // position 924 still follows and 923 is left where the reader put it.
  if (view.IsScrolling() || view.Position() < view.MaxPosition() - kRowHeight) return;
  std::vector<LogLine> latest = RecentLog();
  // Nothing is reloaded while the texts are the same; severity is not compared.
  if (std::ranges::equal(latest, lines_, {}, &LogLine::text, &LogLine::text)) return;
  // The lines must be in place before ReloadData, which counts and fills cells from them, and the
  // end is looked up after it, when the new rows are known.
  lines_ = std::move(latest);
  list_->ReloadData();
  view.SetPosition(view.MaxPosition());
}

float LogConsole::GetCellViewSize(int) { return kRowHeight; }

// Cells are reused, so text and colour are both set each time; a colour left out would stay from
// the row shown before.
ListCell& LogConsole::GetCellView(RecyclingList& list, int index) {
  ListCell& cell = list.TakeCell<ListCell>(GetNode().Get("Line"));
  Text& text = cell.GetNode().Get<Text>("Text");
  text.SetText(lines_[index].text);
  text.SetColor(ColorOf(lines_[index].severity));
  return cell;
}

}  // namespace lanefall::inline screens
