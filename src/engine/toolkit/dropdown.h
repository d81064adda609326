#pragma once

#include <string>
#include <vector>

#include "engine/toolkit/control.h"

namespace lanefall::inline engine {

class Text;

// Shows the chosen option in its `label`. A tap opens the list, "DropdownList" with the rows "Option0" and so
// on, over everything else and in the style of the label; a tap outside closes it.
class Dropdown : public Control {
 public:
  Event<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  void Open();
  void Close();

  void Configure(Fields& fields) override;
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Node& AddPanel(Node& list);
  void AddRow(Node& rows, int index);

  std::vector<std::string> options_;
  int value_ = 0;
  Color listColor_ = Color::FromHex(0x303040);
  Ref<Text> label_;
  Ref<Node> list_;
};

}  // namespace lanefall::inline engine
