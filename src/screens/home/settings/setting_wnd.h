#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace lanefall::inline screens {

// The settings page of the home window: a list of switches and links, and four panels that take its place
// (languages, about, calibration, sensitivity). It always opens on the list.
class SettingWnd : public Component {
 public:
  // Shows every setting as it is stored.
  void Refresh();

 protected:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
  void LateUpdate() override;
  void OnDisable() override;

 private:
  template <class Handler>
  void OnTap(std::string_view button, Handler handler);
  void BindSwitches();
  void BindLinks();
  void AddPanel(std::string_view name, std::string_view button);
  void ListLanguages();

  void OnLanChanged();
  void OnBackBtnClick();
  // Null while the list shows.
  Node* OpenPanel() const;

  Ref<Node> listRoot_;
  std::vector<Ref<Node>> panels_;
};

}  // namespace lanefall::inline screens
