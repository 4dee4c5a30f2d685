/*
 * Keeps the scene tree and the state that each object derives from its place in it. Activity and
 * stale world placements spread downwards, while counts of drawables add up towards the root.
 * World placements and lists of drawing children are rebuilt only when read. Waking, hooks for
 * switches and deletion are left to `SceneGraph`, so `Destroy` only marks and queues an object.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/service.h"
#include "engine/scene/scene_graph.h"

namespace engine {

SceneObject::SceneObject(std::string objectName, SceneObject* parent)
    : name(std::move(objectName)), parent_(parent), isActive_(!parent || parent->isActive_) {}

SceneObject::~SceneObject() {
  Expire();
  // Children go before this object's own components, which then go from the last added to the
  // first.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

SceneObject& SceneObject::Instantiate(std::string childName, const Template& build) {
  // The child is in the tree before its template runs, so the template can already use its parent
  // and path.
  SceneObject& child = AddChild(std::move(childName));
  Service<SceneGraph>().Build(child, build);
  return child;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec2 localPosition) {
  SceneObject& child = *children_.emplace_back(new SceneObject(std::move(childName), this));
  child.localPosition_ = localPosition;
  return child;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Service<SceneGraph>().AddNewborn(*component);
  if (component->AsDrawable()) CountDrawables(1);
  return *components_.emplace_back(std::move(component));
}

void SceneObject::Destroy() {
  if (isDoomed_) return;
  isDoomed_ = true;
  Service<SceneGraph>().Doom(*this);
}

void SceneObject::DestroyChildren() {
  // `Destroy` only marks, so the list does not change under this loop.
  for (const auto& child : children_) child->Destroy();
}

// Nothing is stored in the descendants, so one that is moved out of a doomed tree in time
// survives, unless it was doomed itself.
bool SceneObject::IsDoomed() const { return isDoomed_ || (parent_ && parent_->IsDoomed()); }

void SceneObject::SetParent(SceneObject& parent) {
  // `Detach` works on the old `parent_`, so it has to come before the assignment below. It also
  // runs before the push, so naming the present parent again moves the object to the end.
  parent.children_.push_back(Detach());
  parent_ = &parent;
  parent_->CountDrawables(drawablesInTree_);
  // `CountDrawables` marks only the lists above an object whose count starts or stops being zero.
  // The new parent's own list needs marking here.
  parent_->ForgetChildrenThatDraw();
  MarkMoved();
  for (const auto& component : components_) component->OnReparented();
  // Comes last, since it compares this object's state with that of the new parent.
  RefreshActive();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  // Takes the whole subtree's share from every ancestor: with three drawables below, each loses 3.
  // Whoever puts the object back must add them again.
  parent_->CountDrawables(-drawablesInTree_);
  parent_->ForgetChildrenThatDraw();
  const auto place = parent_->children_.begin() + SiblingIndex();
  // Ownership is taken out first, so erasing the empty slot deletes nothing. `parent_` keeps its
  // value, which `SetSiblingIndex` relies on.
  std::unique_ptr<SceneObject> self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

void SceneObject::CountDrawables(int change) {
  for (SceneObject* object = this; object; object = object->parent_) {
    // Only a change between none and some alters the parent's list: 0 to 2 does, 2 to 1 does not.
    const bool hadSome = object->HasDrawablesInTree();
    object->drawablesInTree_ += change;
    if (object->parent_ && hadSome != object->HasDrawablesInTree()) {
      object->parent_->ForgetChildrenThatDraw();
    }
  }
}

const std::vector<SceneObject*>& SceneObject::ChildrenThatDraw() const {
  if (!isDrawingListStale_) return childrenThatDraw_;
  childrenThatDraw_.clear();
  for (const auto& child : children_) {
    if (child->HasDrawablesInTree()) childrenThatDraw_.push_back(child.get());
  }
  isDrawingListStale_ = false;
  return childrenThatDraw_;
}

SceneObject* SceneObject::FindChild(std::string_view path) {
  if (path == ".") return this;
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->isDoomed_ || child->name != path.substr(0, slash)) continue;
    // For "a/b", `slash` is 1: "a" is matched here and "b" is sought below it. Only the first
    // living child of that name is followed, even if the rest of the path is not found there.
    return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

SceneObject& SceneObject::Child(std::string_view path) {
  SceneObject* child = FindChild(path);
  if (!child) ThrowMissing(path);
  return *child;
}

std::string SceneObject::Path() const {
  // The root has no parent and is left out, so "Door" in the scene "Level" gives "Level/Door".
  return parent_ && parent_->parent_ ? parent_->Path() + "/" + name : name;
}

int SceneObject::SiblingIndex() const {
  int index = 0;
  while (parent_->children_[index].get() != this) ++index;
  return index;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::unique_ptr<SceneObject> self = Detach();
  // The size no longer counts this object. With four siblings, index 9 becomes 3, the last place.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
  parent_->CountDrawables(drawablesInTree_);
}

void SceneObject::SetActive(bool active) {
  if (active == isActiveSelf_) return;
  isActiveSelf_ = active;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  std::vector<Component*> changed;
  // The whole subtree gets its new state before the first hook runs, so no hook sees it half
  // switched.
  SpreadActive(changed);
  Service<SceneGraph>().Refresh(changed);
}

void SceneObject::SpreadActive(std::vector<Component*>& changed) {
  const bool active = isActiveSelf_ && (!parent_ || parent_->isActive_);
  // Ends the descent where nothing changes, as at a child whose own switch is off.
  if (active == isActive_) return;
  isActive_ = active;
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActive(changed);
}

void SceneObject::SetLocalPosition(Vec2 position) {
  // Setting the same value again leaves the cached placement valid and calls no `OnMoved`.
  if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void SceneObject::SetRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) MarkMoved();
}

void SceneObject::SetScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) MarkMoved();
}

void SceneObject::SetAnchor(Vec2 anchor) {
  if (std::exchange(anchor_, anchor) != anchor) MarkMoved();
}

void SceneObject::SetPosition(Vec2 position) { SetLocalPosition(ToLocalPosition(position)); }

Vec2 SceneObject::ToLocalPosition(Vec2 position) const {
  // Undoes `RefreshWorld`: under a parent merely shifted by (10, 0), with anchor (2, 0), the world
  // position (15, 0) gives (3, 0).
  return (parent_ ? parent_->World().Inverse().Apply(position) : position) - anchor_;
}

void SceneObject::MarkMoved() {
  // Everything below is stale as well, so there is nobody left to tell. `OnMoved` therefore comes
  // once until the placement is read again.
  if (isWorldStale_) return;
  isWorldStale_ = true;
  for (const auto& component : components_) component->OnMoved();
  for (const auto& child : children_) child->MarkMoved();
}

void SceneObject::RefreshWorld() const {
  world_ = Affine::From(anchor_ + localPosition_, rotation_, scale_);
  // Reading the parent's placement refreshes it first, so a fresh object never stands under a
  // stale one.
  if (parent_) world_ = parent_->World() * world_;
  isWorldStale_ = false;
}

void SceneObject::SendTrigger(TriggerPhase phase, Collider& other) {
  const auto hook = phase == TriggerPhase::Enter  ? &Component::OnTriggerEnter
                    : phase == TriggerPhase::Stay ? &Component::OnTriggerStay
                                                  : &Component::OnTriggerExit;
  // A hook may add components.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // Components are held by pointer, so this reference stays good when a hook makes the list
    // grow.
    Component& component = *components_[i];
    // Who saw an entry hears of the exit, also when the exit is caused by being switched off.
    const bool listens = phase == TriggerPhase::Exit ? component.isAwake_ : component.isLive_;
    if (listens) Guard(name, [&] { (component.*hook)(other); });
  }
}

std::vector<Component*> SceneObject::ComponentsInTree() const {
  std::vector<Component*> found;
  CollectComponents(found);
  return found;
}

void SceneObject::CollectComponents(std::vector<Component*>& found) const {
  for (const auto& component : components_) found.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(found);
}

void SceneObject::ThrowMissing(std::string_view what) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), what));
}

}  // namespace engine
