/*
 * Converts template attributes from text into values and keeps account of what a component has
 * read. Each Fields starts with every attribute and child element unread; Take and Each mark what
 * they hand out, and ComplainOfUnread reports the remainder, which catches misspelt names. The
 * ParseField overloads return false for text they cannot use, and problems are reported with the
 * element's place. The table of component factories by tag also lives here.
 */
#include "engine/scene/fields.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include "engine/base/problems.h"
#include "engine/base/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/template_tree.h"

namespace lanefall::inline engine {
namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must take up the whole text: "12px" and "+5" are both refused.
  return error == std::errc() && end == text.data() + text.size();
}

// Filled before `main` and never changed after.
auto& Factories() {
  // Being local to the function, the map is built on first use, so registrations that run during
  // static initialization find it ready in whatever order they come.
  static std::map<std::string, ComponentFactory, std::less<>> factories;
  return factories;
}

}  // namespace

bool ParseField(std::string_view text, bool& value) {
  if (text != "true" && text != "false") return false;
  value = text == "true";
  return true;
}

bool ParseField(std::string_view text, int& value) { return ParseNumber(text, value); }
bool ParseField(std::string_view text, float& value) { return ParseNumber(text, value); }
bool ParseField(std::string_view text, double& value) { return ParseNumber(text, value); }

bool ParseField(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseField(std::string_view text, Vec2& value) {
  std::vector<float> numbers;
  if (!ParseField(text, numbers) || numbers.empty() || numbers.size() > 2) return false;
  // With a single number, front and back are the same element, so "4" gives (4, 4).
  value = {numbers.front(), numbers.back()};
  return true;
}

bool ParseField(std::string_view text, Color& value) {
  // The part after the slash replaces the colour's alpha: "ink/0.5" is the named colour "ink" at
  // half alpha. Without a slash the whole text is the name and the colour keeps its own alpha. On
  // failure `value` is left as it was.
  const std::size_t slash = text.find('/');
  const std::string_view name = text.substr(0, slash);
  std::optional<Color> color =
      name.starts_with('#') ? Color::Parse(name) : Shared<TemplateLibrary>().FindColor(name);
  if (!color || (slash != std::string_view::npos && !ParseNumber(text.substr(slash + 1), color->a)))
    return false;
  value = *color;
  return true;
}

// The words are views into `text`, which must outlive them.
std::vector<std::string_view> SplitWords(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::vector<std::string_view> words;
  for (std::size_t start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(kBlanks, start);
    words.push_back(text.substr(start, end - start));
    // After a last word that ends the text, `end` is npos, and searching from there gives npos
    // again, which ends the loop. In " a  bc " the words start at 1 and 4, and the trailing blank
    // leads to the same end.
    start = text.find_first_not_of(kBlanks, end);
  }
  return words;
}

Fields::Fields(const TemplateElement& element, Node& node, Node& templateRoot)
    : element_(element),
      node_(node),
      templateRoot_(templateRoot),
      attributesRead_(element.attributes.size()),
      childrenRead_(element.children.size()) {}

bool Fields::Reference(std::string_view name, std::string& value, std::string_view kind) {
  if (!Read(name, value)) return false;
  const auto& exists = Shared<TemplateLibrary>().referenceCheck;
  // An unknown reference is reported but still counts as read, and `value` keeps the name. Without
  // a check installed, any name passes.
  if (exists && !exists(kind, value)) Complain(fmt::format("unknown {} \"{}\"", kind, value));
  return true;
}

void Fields::Each(std::string_view tag, const std::function<void(Fields&)>& read) {
  for (std::size_t i = 0; i < element_.children.size(); ++i) {
    if (element_.children[i].tag != tag) continue;
    childrenRead_[i] = true;
    // Each child element gets its own record of what was read, checked as soon as `read` returns,
    // while paths in it are still resolved from the same node.
    Fields child(element_.children[i], node_, templateRoot_);
    read(child);
    child.ComplainOfUnread();
  }
}

void Fields::Complain(std::string_view what) const { ReportProblem(element_.place, what); }

void Fields::ComplainOfUnread() const {
  for (std::size_t i = 0; i < attributesRead_.size(); ++i) {
    if (!attributesRead_[i])
      Complain(fmt::format("{} has no field \"{}\"", element_.tag, element_.attributes[i].name));
  }
  for (std::size_t i = 0; i < childrenRead_.size(); ++i) {
    if (!childrenRead_[i]) Complain(fmt::format("{} takes no <{}>", element_.tag, element_.children[i].tag));
  }
}

std::string_view Fields::Take(std::string_view name) {
  for (std::size_t i = 0; i < element_.attributes.size(); ++i) {
    if (element_.attributes[i].name != name) continue;
    attributesRead_[i] = true;
    return element_.attributes[i].value;
  }
  // A missing attribute and one with an empty value look the same to the caller, though just the
  // latter is marked as read.
  return {};
}

bool Fields::Reject(std::string_view name, std::string_view text) const {
  Complain(fmt::format("bad or unknown {}=\"{}\" of {}", name, text, element_.tag));
  return false;
}

Node* Fields::Locate(std::string_view path) const {
  // Searches under the node itself, then under each ancestor in turn, so the nearest match wins
  // when a name occurs several times. The root comes last, and its own name goes before anything
  // beneath it. The node must lie within the template's tree, since reaching the root is what ends
  // the climb.
  for (const Node* scope = &node_; scope != &templateRoot_; scope = scope->Parent()) {
    if (Node* found = scope->Search(path)) return found;
  }
  return path == templateRoot_.Name() ? &templateRoot_ : templateRoot_.Search(path);
}

bool RegisterComponent(std::string_view tag, ComponentFactory factory) {
  // A tag that is already taken keeps its first factory, and the result is false.
  return Factories().emplace(tag, factory).second;
}

ComponentFactory FindComponentFactory(std::string_view tag) {
  const auto found = Factories().find(tag);
  return found == Factories().end() ? nullptr : found->second;
}

}  // namespace lanefall::inline engine
