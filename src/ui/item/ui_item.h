#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace lanefall::inline ui {

// A piece of interface that is not a window: a plain object that looks after one node, which it either builds
// from its template or is given.
class UIItem : public Object {
 public:
  static constexpr int kDefaultTypeCount = 3;

  // The template, in "UIPrefabs".
  virtual std::string PrefabName() const = 0;
  // The template itself, read once and then kept; null when there is none.
  TemplatePtr PrefabInstance() const;
  // Reads this class's template, or every item's, again at its next use.
  void DestroyPrefabInstance() const;
  static void DestroyAllPrefabInstance();

  // Builds the template, unnamed, under `parent` or on the main canvas; then runs `OnOpen`, `OnShow` and
  // `Initialize`. Throws when there is no such template.
  void CreateItem(Node* parent, int typeCount = kDefaultTypeCount);
  // Looks after a node that exists, moving it under `parent` unless it is there; then runs `Initialize`.
  void SetObject(Node* node, Node* parent = nullptr, std::string_view name = {});

  // Null once it is destroyed.
  Node* SelfObject() const { return self.Get(); }
  // The first node of this name in any case, from `parent` or the item's own node down; null without one.
  Node* Control(std::string_view name, bool includeInactive = true) const;
  static Node* Control(std::string_view name, Node* parent, bool includeInactive = true);

  virtual void Show();
  virtual void Hide();
  virtual void Close();
  bool NeedShow() const { return self && !self->ActiveSelf(); }
  void SetActive(bool active);
  void SetName(std::string name);
  // Fades the item out in a second.
  void Fade(std::function<void()> onFaded = {});

  const std::any& Data() const { return data_; }
  // Always runs `OnUpdate`.
  void SetData(std::any data);

  Vec2 Size() const { return size_; }
  // Also the size that a layout group gives the item, if it is a layout element.
  void SetSize(Vec2 size);
  virtual bool IsLayoutElement() const;
  virtual bool IsWaitingRequestReturn() const { return false; }

  bool Gray() const { return gray_; }
  void SetGray(bool gray);
  // Greys or restores every image and text from `target` down, and makes them opaque.
  static void SetGray(Node& target, bool gray);

 protected:
  virtual void Initialize() {}
  virtual void OnOpen() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnClose() {}
  // The data has been set.
  virtual void OnUpdate() {}

  Ref<Node> self;
  // How many of its parts the item shows.
  int showTypeCount = kDefaultTypeCount;

 private:
  void InitializeOnce();

  std::any data_;
  Vec2 size_{};
  bool initialized_ = false;
  bool gray_ = false;
};

}  // namespace lanefall::inline ui
