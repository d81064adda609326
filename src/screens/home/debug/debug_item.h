#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/scene/node.h"
#include "screens/home/debug/debug_doors.h"

namespace lanefall::inline screens {

// A row of the debug panel.
class DebugItem : public Component {
 public:
  void Init(const DebugDoorAttribute& door);

  // What the row has to say of its action.
  Event<const std::string&> onHelp;

 private:
  void OnBtnClick();
  void ListFestivals();
  void OnDropDownChanged(int index);

  DebugAttributeType type_{};
};

}  // namespace lanefall::inline screens
