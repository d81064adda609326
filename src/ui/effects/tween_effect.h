#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lanefall::inline engine {
class CanvasGroup;
}

namespace lanefall::inline ui {

// A list of small animations that play together, or group by group.
//
//   <TweenEffect effectDisappearTime="0.6">
//     <tween target="Ring" StartScale="0.4" EndScale="1.5" scaleTime="0.3" scaleEase="OutCubic"
//            canvasGroup="Ring" startFade="1" endFade="0" fadeTime="0.3"/>
//   </TweenEffect>
//
// The attributes are the fields below; `type` is `shunxu` or `suiji`.
class TweenEffect : public Component {
 public:
  enum class PlayType {
    shunxu,  // the groups in turn
    suiji,   // at random, never the same twice running
  };

  // A move, a scaling and a fade that start together. One whose time is 0 is left out.
  struct TweenStruct {
    Ref<Node> target;  // The effect's own node unless given.
    int group = 0;
    // The delay from the play to the start.
    float tweenLastTime = 0;
    // Above 0, the target starts hidden and appears this long after a play.
    float laterappear = 0;

    // Local positions.
    Vec2 StartPosition{}, EndPosition{};
    Ease positionEase = kDefaultEase;
    float positionTime = 0;

    Vec2 StartScale{}, EndScale{};
    Ease scaleEase = kDefaultEase;
    float scaleTime = 0;

    // What fades: the group, the alpha of the material's colour `colorKey`, or both.
    Ref<CanvasGroup> canvasGroup;
    MaterialPtr mat;
    std::string colorKey{Material::kColor};
    float startFade = 0, endFade = 0;
    Ease fadeEase = kDefaultEase;
    float fadeTime = 0;

    bool operator==(const TweenStruct&) const = default;
  };

  // Plays the next group, or without groups every entry.
  void PlayTween();
  // The group played last; -1 before the first play.
  int LastGroup() const { return lastGroup_; }

  bool playOnAwake = false;
  PlayType type = PlayType::shunxu;
  // The highest group number; with 0 there are no groups.
  int maxGroup = 0;
  // Each entry that completes plays the next group, up to the last.
  bool isPlayAutoWhenEnding = false;
  // Above 0, the effect goes back to its pool this long after the last group was played.
  float effectDisappearTime = 0;
  // Lets that countdown run on when the effect plays again.
  bool resetOnPlay = false;

  void Configure(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  struct Entry {
    TweenStruct data;
    Tween sequence;
  };

  Tween MakeSequence(const TweenStruct& data);
  int NextGroup() const;
  void Schedule(const Entry& entry);
  void Restart(const Entry& entry) const;
  void OnPlayTweenFinish();
  void CountDownToPool();

  std::vector<Entry> entries_;
  int lastGroup_ = -1;
  Tween countdown_;
};

}  // namespace lanefall::inline ui
