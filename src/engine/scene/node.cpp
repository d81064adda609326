/*
 * Keeps the node tree: ownership, activity, path lookup and rectangles. A parent's child list owns
 * its nodes; a destroyed node leaves it at once and goes to the World to be freed. Changes of
 * parent or activity pass through `RefreshActivity`, which marks the branch and then settles its
 * components. Setters only mark a branch as displaced, and the next reader computes its placement,
 * parent first.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include "engine/base/registry.h"
#include "engine/scene/world.h"

namespace lanefall::inline engine {

Node& Node::Create(std::string name, Node* parent, bool active) {
  Node& node = *new Node(std::move(name));
  node.activeSelf_ = active;
  node.SetParent(parent);
  return node;
}

Node::~Node() {
  for (Node* child : children_) delete child;
}

void Node::Destroy() {
  // A node without a parent, such as the world's root, is left alone. `ending_` must be set before
  // the refresh, because `MarkActivity` reads it to switch the branch off.
  if (ending_ || !parent_) return;
  ending_ = true;
  RefreshActivity();
  End();
  std::erase(parent_->children_, this);
  Shared<World>().FreeLater(*this);
}

void Node::DestroyChildren() {
  // Loops over a copy, since `Destroy` erases the child from `children_`.
  for (Node* child : std::vector(children_)) child->Destroy();
}

// Parents first, so that `OnDestroy` still finds what is under its node.
void Node::End() {
  ending_ = true;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->End();
  for (Node* child : std::vector(children_)) {
    // A hook may have moved the child elsewhere since the copy was made; it then lives on.
    if (child->parent_ == this) child->End();
  }
  Retire();
}

std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + '/' + name_ : name_; }

void Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

// The whole branch is switched before any hook runs, so that a hook sees a consistent tree. The list of those
// to tell is shared by nested calls, and spares an allocation.
void Node::RefreshActivity() {
  std::vector<Component*>& affected = Shared<World>().unsettled_;
  // Each call owns the entries from `first` on. If a hook of an outer call with entries 0 to 2
  // gets here, the nested call starts at 3 and cuts the list back to 3. The list may reallocate
  // meanwhile, hence indices instead of iterators.
  const std::size_t first = affected.size();
  MarkActivity(affected);
  for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Settle();
  affected.resize(first);
}

void Node::MarkActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !ending_ && (!parent_ || parent_->activeInHierarchy_);
  // If this node's state stays the same, nothing below can change either, so the walk stops here.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  if (active) ++life_;
  for (const auto& component : components_) affected.push_back(component.get());
  for (Node* child : children_) child->MarkActivity(affected);
}

void Node::SetParent(Node* parent) {
  if (!parent) parent = &Shared<World>().Root();
  if (ending_ || parent == parent_) return;
  if (parent == this || parent->IsUnder(*this))
    throw std::logic_error(Path() + " cannot be put under itself");
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  parent->children_.push_back(this);
  Displace();
  RefreshActivity();
}

bool Node::IsUnder(const Node& ancestor) const {
  return parent_ && (parent_ == &ancestor || parent_->IsUnder(ancestor));
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Node::SetSiblingIndex(int index) {
  if (ending_ || !parent_) return;
  std::vector<Node*>& siblings = parent_->children_;
  std::erase(siblings, this);
  // The index counts without the node itself: in a, b, c, moving a to 1 gives b, a, c.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  if (name == ".") return Find(rest);
  if (name == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (const Node* child : children_) {
    // Siblings may share a name: if the rest of the path is not under the first match, the next
    // one is tried.
    if (Node* found = child->name_ == name ? child->Find(rest) : nullptr) return found;
  }
  return nullptr;
}

Node* Node::Search(std::string_view path) const {
  // A ".." path is not tried deeper, where it would lead back into this branch instead of out of
  // it.
  if (Node* found = Find(path); found || path.starts_with("..")) return found;
  for (const Node* child : children_) {
    if (Node* found = child->Search(path)) return found;
  }
  return nullptr;
}

Node& Node::Get(std::string_view path) const {
  if (Node* found = Search(path)) return *found;
  throw std::runtime_error(fmt::format("missing node {} under {}", path, Path()));
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
  throw std::runtime_error(fmt::format("missing component {} on {}", TypeName(type), Path()));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.node_ = this;
  attached.Settle();
  return attached;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin_, min);
  Change(anchorMax_, max);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first, as the position is computed from the new delta. Offsets (10, 10) and
  // (-10, -10) give a delta of (-20, -20) and, with a central pivot, position (0, 0).
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void Node::SetWorldPosition(Vec2 world) { SetLocalPosition(parent_ ? parent_->ToLocal(world) : world); }

// A node is never placed before its parent, so everything under a displaced node is displaced already.
void Node::Displace() {
  if (std::exchange(displaced_, true)) return;
  for (Node* child : children_) child->Displace();
}

void Node::Place() const {
  const Affine toParent = Affine::From(LocalPosition(), rotation_, scale_);
  placement_ = {AnchorSpan() + sizeDelta_, parent_ ? parent_->LocalToWorld() * toParent : toParent};
  displaced_ = false;
}

Vec2 Node::AnchorSpan() const { return parent_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2(0); }

Vec2 Node::AnchorPoint() const {
  if (!parent_) return Vec2(0);
  // Measured from the parent's pivot, the origin of its space. In a parent 200 wide with a central
  // pivot, both anchors at x = 0 give 200 * (0 - 0.5) = -100, its left edge.
  return parent_->Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_);
}

}  // namespace lanefall::inline engine
