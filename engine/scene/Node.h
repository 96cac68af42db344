#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/input/PointerEvents.h"

namespace eng {

class Component;
class Scene;

/// A named scene object: active flag, parent and ordered children (child order is drawing
/// order), a transform and a layout rectangle. Nodes are owned by their parent; keep Ref<Node>
/// across frames.
///
/// Geometry: localPosition is where the node's pivot sits in the parent's space, whose origin
/// is the parent's pivot. The rectangle (size, pivot, anchors) is laid out as in common UI
/// toolkits: anchoredPosition is the pivot's offset from the anchor reference point.
class Node : public Object {
 public:
  ~Node() override;

  /// Creates a node under parent (the scene root when parent is null).
  static Node* Create(std::string name, Node* parent = nullptr);

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // --- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroying() const { return destroying_; }

  // --- hierarchy
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Node* child(int i) const { return children_[size_t(i)].get(); }
  int SiblingIndex() const;
  void SetParent(Node* newParent, bool keepWorldPosition = false);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  /// A direct child by name.
  Node* Find(std::string_view childName) const;
  /// A descendant by a path of names separated by '/', from this node.
  Node* FindPath(std::string_view path) const;
  /// The first descendant (depth first, in child order) with the name.
  Node* FindDeep(std::string_view descendantName) const;
  /// True when the names from this node up its ancestors end with the path ("A/B" or "B").
  bool PathEndsWith(std::string_view path) const;
  std::string Path() const;

  // --- transform
  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) { localPosition_ = p; MarkMoved(); }
  float localRotation() const { return localRotation_; }  ///< degrees, counter-clockwise
  void SetLocalRotation(float deg) { localRotation_ = deg; MarkMoved(); }
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { localScale_ = s; MarkMoved(); }
  void SetLocalScale(float s) { SetLocalScale({s, s}); }

  Affine LocalMatrix() const { return Affine::Trs(localPosition_, localRotation_, localScale_); }
  Affine WorldMatrix() const;
  Vec2 position() const;  ///< world position of the pivot
  void SetPosition(Vec2 world);
  float rotation() const;  ///< world rotation in degrees
  void SetRotation(float worldDeg);
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

  // --- layout rectangle
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 p);
  void SetSizeDelta(Vec2 s) { sizeDelta_ = s; MarkTreeChanged(); }
  /// Stretches over the whole parent rectangle.
  void Stretch();
  Vec2 size() const;  ///< the rectangle's size
  void SetSize(Vec2 s);
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  /// The rectangle's lower-left corner in local space (relative to the pivot).
  Vec2 rectMin() const { return size() * -1.f * pivot_; }
  /// True when the world point lies inside the rectangle.
  bool ContainsWorldPoint(Vec2 world) const;

  // --- components
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Destroys the node and its children at the end of the frame.
  void Destroy();
  /// Destroys every child at the end of the frame.
  void DestroyChildren();

  /// Counts changes of the local transform, so physics can tell a moved body.
  uint32_t moveStamp() const { return moveStamp_; }

  /// Counts changes to any tree that can change what lies under a point: nodes made, moved,
  /// resized, switched, reparented or destroyed, components added, enabled or destroyed, and
  /// whatever else a hit test reads (a graphic taking pointers, a group blocking them). The
  /// pointer's hover is tested again only once this or the pointer moved.
  static uint64_t treeGeneration() { return treeGeneration_; }
  static void MarkTreeChanged() { ++treeGeneration_; }

 private:
  friend class Scene;
  friend class Component;
  explicit Node(std::string name) : name_(std::move(name)) {}
  void MarkMoved() {
    ++moveStamp_;
    MarkTreeChanged();
  }
  void Attach(Component* c);
  void OnHierarchyActiveChanged(bool nowActive);
  Vec2 ParentSize() const;
  Vec2 ParentRectMin() const;
  Vec2 AnchorReference() const;

  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroying_ = false;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 localPosition_{};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
  uint32_t moveStamp_ = 0;
  inline static uint64_t treeGeneration_ = 0;
};

}  // namespace eng

#include "engine/scene/Component.h"

namespace eng {

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  raw->node_ = this;
  if constexpr (std::is_base_of_v<IRaycastTarget, T>) raw->hitTarget_ = raw;
  components_.push_back(std::move(owned));
  Attach(raw);
  return raw;
}

template <class T>
T* Node::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
  return nullptr;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* n = this; n; n = n->parent_)
    if (auto* t = n->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto& ch : children_) {
    auto sub = ch->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

}  // namespace eng
