/*
 * Turns one entry of the door list into a row and runs it when tapped. Buttons hand the text of
 * the number field to RunDebugDoor, while the festival drop-down stores its choice directly; both
 * report through onHelp, which the panel's window listens to.
 */
#include "screens/home/debug/debug_item.h"

#include "core/records/record_data_mgr.h"
#include "engine/scene/fields.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/dropdown.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/text.h"

namespace lanefall::inline screens {

LANEFALL_COMPONENT(DebugItem);

// The number field, the drop-down and the run mark are shown according to the door's kind. The tap
// is bound on the row itself for all kinds, which is harmless for the drop-down because its door
// does nothing.
void DebugItem::Init(const DebugDoorAttribute& door) {
  type_ = door.type;
  Node& row = GetNode();
  row.SetName(std::string(door.name));
  row.Get<Text>("Title").SetText(door.attrName);
  row.Get<Text>("Name").SetText(door.name);
  row.Get("InputField").SetActive(door.TakesNumber());
  row.Get("Dropdown").SetActive(door.IsDropDown());
  row.Get("Run").SetActive(!door.IsDropDown());
  row.Require<Button>().onClick.Bind(this, &DebugItem::OnBtnClick);
  if (type_ == DebugAttributeType::ChooseFestivals) ListFestivals();
}

void DebugItem::OnBtnClick() {
  const std::string help = RunDebugDoor(type_, GetNode().Get<InputField>("InputField").GetText());
  // An empty answer is not passed on, so the previous help line is not replaced by a blank one.
  if (!help.empty()) onHelp(help);
}

void DebugItem::ListFestivals() {
  std::vector<std::string> labels;
  for (const FestivalChoice& choice : FestivalChoices()) labels.emplace_back(choice.label);
  Dropdown& list = GetNode().Get<Dropdown>("Dropdown");
  list.SetOptions(std::move(labels));
  // Shows the stored choice without raising a change, which would count as a new choice.
  list.SetValueWithoutNotify(RecordDataMgr::Instance().GetRecordDataInt(RecordKey::kChooseFestival));
  list.onValueChanged.Bind(this, &DebugItem::OnDropDownChanged);
}

// The list position is stored as it is and also picks the help text, so the options must keep the
// order of FestivalChoices.
void DebugItem::OnDropDownChanged(int index) {
  RecordDataMgr::Instance().SetRecordDataInt(RecordKey::kChooseFestival, index);
  onHelp(std::string(FestivalChoices()[index].help));
}

}  // namespace lanefall::inline screens
