#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace lanefall::inline engine {

struct TemplateNode;

// A named rectangle in the scene's tree, which carries components.
//
// Its anchors are two points of its parent's rectangle, as fractions; its size is the distance between them
// plus the size delta; its pivot, the origin of its own space, lies at the anchored position from the
// matching point between the anchors. y points up. A new node fills its parent.
class Node final : public Object {
 public:
  // With no parent, the node stands at the top of the scene.
  static Node& Create(std::string name, Node* parent = nullptr, bool active = true);
  ~Node() override;

  // Disables the node and all under it and takes it out of the tree at once; frees it at the end of the
  // frame.
  void Destroy();
  void DestroyChildren();
  // A fresh copy of the template element that this node was built from, not of its present state.
  Node& Clone(Node* parent) const;
  // Spares a top node when another scene is loaded.
  void KeepAcrossScenes() { keptAcrossScenes_ = true; }

  // Unique among the nodes of a run; none has 0.
  int InstanceId() const { return instanceId_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the top of the scene, joined by '/'.
  std::string Path() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Counts the times that the node has become active in the scene. A node that a pool or a list hides and
  // hands out again starts a new life, and what was kept for its last one is not for this one.
  int Life() const { return life_; }

  // The tree. A top node's parent is the world's root, which covers the screen.

  Node* Parent() const { return parent_; }
  // Later children are drawn over earlier ones. Do not add, move or destroy children while looping over this.
  std::span<Node* const> Children() const { return children_; }
  // Keeps the anchors and offsets, so the node moves with its new parent. It becomes the last child.
  void SetParent(Node* parent);
  bool IsUnder(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // The node at a path of child names joined by '/', where ".." is the parent and "." this node.
  Node* Find(std::string_view path) const;
  // Like `Find`, but the path may start at any depth under this node; a direct child wins.
  Node* Search(std::string_view path) const;
  // Like `Search`, for what must be there: throws an error that names the path.
  Node& Get(std::string_view path) const;
  template <class T>
  T& Get(std::string_view path) const {
    return Get(path).Require<T>();
  }

  // Components. T may be a base class or an interface.

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) return match;
    }
    return nullptr;
  }
  // Like `GetComponent`, for what must be there.
  template <class T>
  T& Require() const {
    if (T* component = GetComponent<T>()) return *component;
    ThrowMissingComponent(typeid(T));
  }
  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }
  // The three below look at this node too, and at inactive ones.
  template <class T>
  T* GetComponentInParent() const {
    T* component = GetComponent<T>();
    return component || !parent_ ? component : parent_->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren() const {
    T* component = GetComponent<T>();
    for (auto child = children_.begin(); !component && child != children_.end(); ++child) {
      component = (*child)->GetComponentInChildren<T>();
    }
    return component;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // The rectangle.

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return position_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 Scale() const { return scale_; }
  // In degrees, anticlockwise.
  float Rotation() const { return rotation_; }

  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot) { Change(pivot_, pivot); }
  void SetAnchoredPosition(Vec2 position) { Change(position_, position); }
  void SetX(float x) { SetAnchoredPosition({x, position_.y}); }
  void SetY(float y) { SetAnchoredPosition({position_.x, y}); }
  void SetSizeDelta(Vec2 delta) { Change(sizeDelta_, delta); }
  void SetScale(Vec2 scale) { Change(scale_, scale); }
  void SetScale(float scale) { SetScale({scale, scale}); }
  void SetRotation(float degrees) { Change(rotation_, degrees); }

  // The corners, measured from their anchors.
  Vec2 OffsetMin() const { return position_ - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);

  // The real size, whatever the anchors.
  Vec2 Size() const { return Placed().size; }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, sizeDelta_.y}); }
  void SetHeight(float height) { SetSizeDelta({sizeDelta_.x, height - AnchorSpan().y}); }
  // The rectangle in the node's own space.
  Rect LocalRect() const { return Rect::At(-pivot_ * Size(), Size()); }

  // The pivot in the parent's space.
  Vec2 LocalPosition() const { return AnchorPoint() + position_; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

  // World space is pixels from the bottom left of the screen.
  const Affine& LocalToWorld() const { return Placed().toWorld; }
  Vec2 ToWorld(Vec2 local) const { return LocalToWorld() * local; }
  Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse() * world; }
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 world);
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

 private:
  friend class World;
  friend class TemplateBuilder;

  struct Placement {
    Vec2 size{};
    Affine toWorld;
  };

  explicit Node(std::string name) : name_(std::move(name)) {}

  template <class T>
  static T* As(Component& component) {
    return component.IsAlive() ? dynamic_cast<T*>(&component) : nullptr;
  }
  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = As<T>(*component)) found.push_back(match);
    }
    for (const Node* child : children_) child->Collect(found);
  }
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Displace();
  }
  void Displace();
  const Placement& Placed() const {
    if (displaced_) Place();
    return placement_;
  }
  void Place() const;
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;

  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& affected);
  void End();

  static inline int lastInstanceId_ = 0;
  const int instanceId_ = ++lastInstanceId_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const TemplateNode> source_;

  Vec2 anchorMin_{0, 0}, anchorMax_{1, 1}, pivot_{0.5f, 0.5f};
  Vec2 position_{}, sizeDelta_{}, scale_{1, 1};
  float rotation_ = 0;
  mutable Placement placement_;
  mutable bool displaced_ = true;

  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  int life_ = 0;
  bool keptAcrossScenes_ = false;
  bool ending_ = false;
};

}  // namespace lanefall::inline engine
