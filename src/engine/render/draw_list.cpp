/*
 * Walks the scene tree to collect what is in view, sorts it and paints it from back to front. A
 * lone drawable becomes an item of its own; a group becomes one item, whose members are looked up
 * in the tree when it is painted. `IsMember` decides in both walks who belongs to a group, so the
 * two agree. The items point into the scene, whose objects must therefore outlive the list.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

Drawable* Shown(Component& component) {
  return component.IsActiveAndEnabled() ? component.AsDrawable() : nullptr;
}

bool IsWithin(const Drawable& drawable, const Affine& placement, const Rect& area) {
  const std::optional<Rect> bounds = drawable.LocalBounds();
  return !bounds || placement.Apply(*bounds).Overlaps(area);
}

void Paint(Painter& painter, Drawable& drawable, const Affine& transform, float alpha) {
  painter.transform = transform;
  painter.alpha = alpha;
  Guard("drawing", [&] { drawable.Draw(painter); });
}

}  // namespace

DrawList::DrawList(const SceneObject& root)
    : worldToScreen_(Camera::WorldToScreen()), view_(Camera::View()) {
  Collect(root, 1, nullptr);
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    // `y` is swapped to put the highest first: 5 is drawn before 2. The index differs for each
    // item, so the order is fixed although `std::sort` is not stable.
    return std::tie(a.layer, a.order, b.y, a.index) < std::tie(b.layer, b.order, a.y, b.index);
  });
}

void DrawList::Draw(Painter& painter) const {
  for (const Item& item : items_) DrawItem(painter, item);
}

void DrawList::DrawItem(Painter& painter, const Item& item) const {
  Drawable& drawable = *item.drawable;
  if (drawable.IsGroup()) {
    DrawMembers(painter, drawable.Object(), item.alpha, static_cast<SortingGroup&>(drawable));
  } else {
    Paint(painter, drawable, ToScreen(drawable.Object(), drawable.layer), item.alpha);
  }
}

SortingGroup* DrawList::GroupOn(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    Drawable* drawable = Shown(*component);
    if (drawable && drawable->IsGroup()) return static_cast<SortingGroup*>(drawable);
  }
  return nullptr;
}

bool DrawList::IsMember(const Drawable& drawable, const SortingGroup* group) {
  if (!group || drawable.layer == Layer::Screen) return false;
  // What lies on the screen has no place in the world to be sorted by.
  return drawable.layer == Layer::Standing || drawable.layer == group->layer ||
         group->layer == Layer::Screen;
}

void DrawList::Collect(const SceneObject& object, float parentAlpha, const SortingGroup* group) {
  if (!object.IsActiveSelf()) return;
  const float alpha = parentAlpha * object.alpha;
  if (alpha <= 0) return;
  // A group that is a member of the outer one gets no item, and what lies below it goes on
  // counting towards the outer group.
  if (SortingGroup* own = GroupOn(object); own && !IsMember(*own, group)) {
    // Leaves out the whole branch, including drawables in it that would be sorted by themselves.
    if (own->layer != Layer::Screen && !view_.Grown(own->reach).Contains(object.Position())) return;
    Add(*own, alpha);
    group = own;
  }
  for (const auto& component : object.Components()) {
    Drawable* drawable = Shown(*component);
    if (!drawable || drawable->IsGroup() || IsMember(*drawable, group)) continue;
    if (IsWithin(*drawable, object.World(), view_)) Add(*drawable, alpha);
  }
  // Most objects draw nothing, and are not looked at.
  for (const SceneObject* child : object.ChildrenThatDraw()) Collect(*child, alpha, group);
}

void DrawList::Add(Drawable& drawable, float alpha) {
  const bool isOnScreen = drawable.layer == Layer::Screen;
  const float y = isOnScreen ? 0 : drawable.Position().y;
  items_.push_back({&drawable, drawable.layer, drawable.order, y, items_.size(), alpha});
  // At an alpha of 0.5, a `throughAlpha` of 0.3 adds a second item with 0.15.
  if (isOnScreen || drawable.throughAlpha <= 0) return;
  // Last of the world, after every overlay.
  items_.push_back({&drawable, Layer::Overlay, std::numeric_limits<int>::max(), y, items_.size(),
                    alpha * drawable.throughAlpha});
}

void DrawList::DrawMembers(Painter& painter, const SceneObject& object, float alpha,
                           const SortingGroup& group) const {
  const SortingGroup* own = GroupOn(object);
  // Such a group is collected as an item of its own, and would be painted twice.
  if (own && own != &group && !IsMember(*own, &group)) return;
  const Affine transform = ToScreen(object, group.layer);
  std::optional<Rect> clip;
  for (const auto& component : object.Components()) {
    Drawable* drawable = Shown(*component);
    // The group is named apart because `IsMember` refuses whatever is on `Layer::Screen`, a screen
    // group included.
    if (!drawable || (drawable != &group && !IsMember(*drawable, &group))) continue;
    // Here the bounds are compared in screen pixels, in `Collect` in world units.
    if (IsWithin(*drawable, transform, painter.Clip())) Paint(painter, *drawable, transform, alpha);
    if (!clip) clip = drawable->ChildClip();
  }
  // Set again because the paints above may all have been skipped, and the clip is meant in this
  // object's space.
  painter.transform = transform;
  if (clip) painter.PushClip(*clip);
  for (const SceneObject* child : object.ChildrenThatDraw()) {
    if (!child->IsActiveSelf() || child->alpha <= 0) continue;
    DrawMembers(painter, *child, alpha * child->alpha, group);
  }
  if (clip) painter.PopClip();
}

Affine DrawList::ToScreen(const SceneObject& object, Layer layer) const {
  return layer == Layer::Screen ? object.World() : worldToScreen_ * object.World();
}

}  // namespace engine
