#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace lanefall::inline engine {
class Text;
}

namespace lanefall::inline ui {

// Keeps the texts of each tag at one size: that of the member that has to shrink most. A group settles again
// in the frame in which a member's words or box change. Reached as Shared<TextSizeGroups>().
class TextSizeGroups : public Object {
 public:
  TextSizeGroups();

  void Join(const std::string& tag, Text& text);
  // Gives a member back its own size. Its group settles again at the end of the frame.
  void Release(const std::string& tag, const Text& text);
  void Settle(const std::string& tag);
  void SettleChanged();

 private:
  struct Member {
    Ref<Text> text;
    float ownSize, ownMinSize;
    // What the size was settled for.
    std::string words;
    Vec2 box{};
  };
  using Group = std::vector<Member>;

  static void Settle(Group& group);

  std::map<std::string, Group> groups_;
};

}  // namespace lanefall::inline ui
