#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace lanefall::inline engine {

struct TemplateElement;

// How an attribute's text becomes a value; false if it cannot. A type becomes readable from templates by
// declaring an overload beside it.
bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, int& value);
bool ParseField(std::string_view text, float& value);
bool ParseField(std::string_view text, double& value);
bool ParseField(std::string_view text, std::string& value);
// "x y", or one number for both.
bool ParseField(std::string_view text, Vec2& value);
// "#RRGGBB" or a name of the palette, with "/0.5" after it for another alpha.
bool ParseField(std::string_view text, Color& value);

// The words of a list, which blanks separate.
std::vector<std::string_view> SplitWords(std::string_view text);

template <class T>
bool ParseField(std::string_view text, std::optional<T>& value) {
  return ParseField(text, value.emplace());
}

template <class T>
bool ParseField(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view word : SplitWords(text)) {
    if (!ParseField(word, values.emplace_back())) return false;
  }
  return true;
}

// The attributes of one template element, as `Component::Configure` reads them:
//
//   void Spinner::Configure(Fields& fields) {
//     fields.Read("speed", speed_);
//     fields.Read("label", label_);  // a Ref<Text>, given as the path of its node
//     fields.Choice("way", way_, {{"left", Way::Left}, {"right", Way::Right}});
//   }
//
// An absent or empty attribute leaves the value as it is, and the reader answers false. A bad value, and an
// attribute that nothing reads, is a problem with its file and line, and so fails the bake.
class Fields {
 public:
  Fields(const TemplateElement& element, Node& node, Node& templateRoot);

  template <class T>
  bool Read(std::string_view name, T& value) {
    const std::string_view text = Take(name);
    if (text.empty()) return false;
    return Parse(text, value) || Reject(name, text);
  }

  template <class T>
  bool Choice(std::string_view name, T& value,
              std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string_view text = Take(name);
    for (const auto& [word, choice] : choices) {
      if (word != text) continue;
      value = choice;
      return true;
    }
    return !text.empty() && Reject(name, text);
  }

  // Reads the name of something kept elsewhere, which the bake looks for. `kind` is "text key", "sound" or
  // "template".
  bool Reference(std::string_view name, std::string& value, std::string_view kind);

  // Visits the child elements with this lower-case tag, which hold data rather than nodes.
  void Each(std::string_view tag, const std::function<void(Fields&)>& read);

  // Reports a fault that only the component can see.
  void Complain(std::string_view what) const;
  // Reports whatever has not been read.
  void ComplainOfUnread() const;

 private:
  template <class T>
  bool Parse(std::string_view text, T& value) const {
    return ParseField(text, value);
  }
  // A path is searched for under the element's node, then under each of its parents in the template.
  template <class T>
  bool Parse(std::string_view path, Ref<T>& value) const {
    Node* node = Locate(path);
    if constexpr (std::is_same_v<T, Node>) {
      value = node;
    } else {
      value = node ? node->GetComponent<T>() : nullptr;
    }
    return static_cast<bool>(value);
  }
  template <class T>
  bool Parse(std::string_view paths, std::vector<Ref<T>>& values) const {
    values.clear();
    for (const std::string_view path : SplitWords(paths)) {
      if (!Parse(path, values.emplace_back())) return false;
    }
    return true;
  }

  std::string_view Take(std::string_view name);
  bool Reject(std::string_view name, std::string_view text) const;
  Node* Locate(std::string_view path) const;

  const TemplateElement& element_;
  Node& node_;
  Node& templateRoot_;
  std::vector<bool> attributesRead_;
  std::vector<bool> childrenRead_;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

bool RegisterComponent(std::string_view tag, ComponentFactory factory);
ComponentFactory FindComponentFactory(std::string_view tag);

// Lets templates name a component by its class. Write it once, in the component's source file.
#define LANEFALL_COMPONENT(Type)                                                        \
  [[maybe_unused]] static const bool kRegistered##Type = ::lanefall::RegisterComponent( \
      #Type, []() -> std::unique_ptr<::lanefall::Component> { return std::make_unique<Type>(); })

}  // namespace lanefall::inline engine
