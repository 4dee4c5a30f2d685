#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Fills an empty object with components and children.
using Template = std::function<void(SceneObject&)>;

enum class TriggerPhase { Enter, Stay, Exit };

/// A node of the scene tree: a named placement that owns its components and children.
/// Space has y upwards; angles are degrees anticlockwise.
class SceneObject final : public Referable {
 public:
  ~SceneObject() override;

  std::string name;
  std::string tag;
  /// Fades what this object and its children draw.
  float alpha = 1;

  /// Builds a child from `build` and wakes it before returning. Inside another template it wakes
  /// with that one.
  SceneObject& Instantiate(std::string childName, const Template& build);
  /// An empty child. Components that are added outside a template wake before the frame's next
  /// phase.
  SceneObject& AddChild(std::string childName, Vec2 localPosition = {0, 0});
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// Takes effect at the end of the frame.
  void Destroy();
  void DestroyChildren();
  /// `Destroy` has been called on this object or on one above it.
  bool IsDoomed() const;

  /// The first component that is a `T`, or none.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// The same for a component that must be there; throws otherwise.
  template <class T>
  T& Get() const {
    T* component = Find<T>();
    if (!component) ThrowMissing(typeid(T).name());
    return *component;
  }
  /// Looks on this object, then upwards.
  template <class T>
  T* FindInParents() const {
    T* component = Find<T>();
    return component || !parent_ ? component : parent_->FindInParents<T>();
  }
  /// Every `T` on and below this object, active or not, in tree order.
  template <class T>
  std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (Component* component : ComponentsInTree()) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  SceneObject* Parent() const { return parent_; }
  /// It is `owner`, or lies somewhere under it.
  bool IsWithin(const SceneObject& owner) const {
    for (const SceneObject* above = this; above; above = above->parent_) {
      if (above == &owner) return true;
    }
    return false;
  }
  /// Becomes the last child of `parent`, keeping its local placement.
  void SetParent(SceneObject& parent);
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  /// Follows names separated by "/"; "." is this object.
  SceneObject* FindChild(std::string_view path);
  /// The same for a child that must be there; throws otherwise.
  SceneObject& Child(std::string_view path);
  /// The names from the scene down to this object.
  std::string Path() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  /// Something on or below this object may draw; drawing passes the rest by.
  bool HasDrawablesInTree() const { return drawablesInTree_ > 0; }
  /// The children that have something to draw on or below them, in order, so that drawing need not
  /// look at the many that have nothing.
  const std::vector<SceneObject*>& ChildrenThatDraw() const;

  bool IsActiveSelf() const { return isActiveSelf_; }
  /// This object and all above it are switched on.
  bool IsActive() const { return isActive_; }
  void SetActive(bool active);

  Vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 position);
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  /// The point of the parent from which the local position counts; anchored rectangles set it.
  Vec2 Anchor() const { return anchor_; }
  void SetAnchor(Vec2 anchor);

  /// In world units, or in screen pixels under a screen canvas.
  Vec2 Position() const { return World().origin; }
  void SetPosition(Vec2 position);
  /// The local position at which this object would stand at `position`.
  Vec2 ToLocalPosition(Vec2 position) const;
  const Affine& World() const {
    if (isWorldStale_) RefreshWorld();
    return world_;
  }

  /// Calls the trigger hook of this object's enabled components.
  void SendTrigger(TriggerPhase phase, Collider& other);

 private:
  friend class SceneGraph;
  SceneObject(std::string objectName, SceneObject* parent);

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  std::vector<Component*> ComponentsInTree() const;
  void CollectComponents(std::vector<Component*>& found) const;
  /// Adds to the count of this object and of every one above it.
  void CountDrawables(int change);
  void ForgetChildrenThatDraw() { isDrawingListStale_ = true; }
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& changed);
  void MarkMoved();
  void RefreshWorld() const;
  [[noreturn]] void ThrowMissing(std::string_view what) const;

  SceneObject* parent_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 anchor_{0, 0};
  Vec2 localPosition_{0, 0};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  mutable Affine world_;
  /// When an object is stale, so is everything below it.
  mutable bool isWorldStale_ = true;
  bool isActiveSelf_ = true;
  bool isActive_;
  bool isDoomed_ = false;
  /// The drawable components on and below this object.
  int drawablesInTree_ = 0;
  /// Made again when a child comes, goes, moves or begins or ends having something to draw.
  mutable std::vector<SceneObject*> childrenThatDraw_;
  mutable bool isDrawingListStale_ = true;
};

}  // namespace engine
