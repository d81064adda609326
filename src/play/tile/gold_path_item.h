#pragma once

#include "engine/toolkit/control.h"
#include "engine/tween/tween.h"
#include "play/pool/i_poolable.h"

namespace lanefall::inline engine {
class Image;
}

namespace lanefall::inline play {

// One coin of the gold rain, the root of the pooled template "GameItemGold". Like a note tile it is anchored
// to the bottom of its lane by its bottom edge. It falls once `GameDataMgr::StartGoldItem` is set, a touch
// collects it, and the last one to leave the screen ends the rain.
class GoldPathItem : public Control, public IPoolable {
 public:
  void Init(bool isLast);

  bool Collected() const { return isEnd_; }

  void OnPointerDown(const PointerEvent& event) override;
  void Configure(Fields& fields) override;

 protected:
  void Update() override;

 private:
  void FlyToCounter();
  void OnMoveComplete();

  Ref<Image> targetImage_;
  Ref<Node> moveImage_;
  Tween flight_;
  bool isEnd_ = false;
  bool isLastNote_ = false;
  // Canvas units a second.
  float posValue_ = 0;
};

}  // namespace lanefall::inline play
