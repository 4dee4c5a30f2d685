/*
 * Tells what the player can see and reach by walking the live scene tree afresh on each call.
 * Names are resolved by `Collect`, and places are brought into screen pixels through the canvas
 * for widgets and through the camera for the rest. `VisibleMarks` joins four passes over the
 * world, all ending in `AddMark`, which cuts a mark to the screen or drops it. The results point
 * into the tree and do not own the objects.
 */
#include "playtest/sight.h"

#include "core/camera/camera_controller.h"
#include "core/flow/game_manager.h"
#include "core/ui/hud_cover.h"
#include "core/ui/panel_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "quests/tutorials/tut_variants.h"
#include "scenes/quests/guide.h"
#include "world/buildings/item_require.h"
#include "world/world_controller.h"

namespace playtest {
namespace {

// Visits parents before their children and leaves out whatever lies below an inactive child. A
// match on the first part of "ShopPanel/close" hands "close" down; any other child hands the name
// down unchanged, so other levels may lie between the parts. `parent` itself is not tested.
void Collect(SceneObject& parent, std::string_view name, std::vector<SceneObject*>& found) {
  const std::size_t slash = name.find('/');
  for (const auto& child : parent.Children()) {
    if (!child->IsActiveSelf()) continue;
    // A doomed object is not matched, though its children are still searched.
    const bool matches = child->name == name.substr(0, slash) && !child->IsDoomed();
    if (matches && slash == name.npos) found.push_back(child.get());
    Collect(*child, matches && slash != name.npos ? name.substr(slash + 1) : name, found);
  }
}

// An object counts as within itself; a null `object` is within nothing.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
  while (object && object != &ancestor) object = object->Parent();
  return object != nullptr;
}

// Alphas multiply up to the root: 0.5 within 0.5 gives 0.25, and a single 0 hides everything below
// it.
float AlphaOf(const SceneObject& object) {
  return object.Parent() ? object.alpha * AlphaOf(*object.Parent()) : object.alpha;
}

bool IsSeen(const SceneObject& object) { return object.IsActive() && AlphaOf(object) > 0; }

/// The part of `pixels` that lies on the screen; none when no part does.
std::optional<Rect> OnScreen(const Rect& pixels) {
  const Vec2 screen = Screen::Size();
  const Rect cut{{std::max(pixels.min.x, 0.f), std::max(pixels.min.y, 0.f)},
                 {std::min(pixels.max.x, screen.x), std::min(pixels.max.y, screen.y)}};
  // A rectangle beside the screen comes out of the cut with its ends swapped, and one that only
  // touches the edge with no width; both count as not on the screen.
  if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) return std::nullopt;
  return cut;
}

void AddMark(std::vector<Mark>& marks, Mark::Kind kind, const SceneObject& object, Rect pixels) {
  if (const std::optional<Rect> cut = OnScreen(pixels)) marks.push_back({kind, &object, *cut});
}

/// A widget on a canvas in the world, as drawn.
void AddWidget(std::vector<Mark>& marks, Mark::Kind kind, const SceneObject& object) {
  const Canvas* canvas = object.FindInParents<Canvas>();
  const RectTransform* frame = object.Find<RectTransform>();
  // A canvas on the screen belongs to the interface, not to the world, so its widgets give no
  // mark.
  if (!canvas || canvas->IsOnScreen() || !frame || !IsSeen(object)) return;
  // As the drawing does, which leaves out a canvas that stands too far from the view.
  if (!Camera::View().Grown(canvas->reach).Contains(canvas->Object().Position())) return;
  AddMark(marks, kind, object, canvas->ToScreen().Apply(frame->WorldRect()));
}

/// The cards over buildings and the stations' countdowns, which keep clear of the HUD, and the
/// faces of the price boards.
void AddBoards(std::vector<Mark>& marks) {
  for (const KeepClearOfHud* card : Scenes::Root().FindAll<KeepClearOfHud>()) {
    // The buttons are marked as buttons.
    if (card->Object().Find<OnclickObj>()) continue;
    AddWidget(marks, Mark::Kind::Board, card->frame ? card->frame->Object() : card->Object());
  }
  for (const RequireContainer* face : Scenes::Root().FindAll<RequireContainer>()) {
    AddWidget(marks, Mark::Kind::Board, face->Object());
  }
}

/// The pads, named for their kind, and the rings of the guide.
void AddPads(std::vector<Mark>& marks) {
  for (const SpriteRenderer* picture : Scenes::Root().FindAll<SpriteRenderer>()) {
    const SceneObject& object = picture->Object();
    const bool isPad = object.name.ends_with("_pad") || object.name == "ring";
    // A picture can be faded by its objects' alpha or by its own colour, so both are checked. The
    // test for a sprite has to come before the bounds are dereferenced below.
    if (!isPad || !picture->IsActiveAndEnabled() || !picture->sprite || !IsSeen(object) ||
        picture->color.a <= 0) {
      continue;
    }
    const Rect drawn = object.World().Apply(*picture->LocalBounds());
    AddMark(marks, Mark::Kind::Pad, object, Camera::WorldToScreen().Apply(drawn));
  }
}

void AddWorldButtons(std::vector<Mark>& marks) {
  for (OnclickObj* button : Scenes::Root().FindAll<OnclickObj>()) {
    // The mark points to this face, not to the button's object. Buttons without such a child are
    // passed over.
    if (const SceneObject* face = button->Object().FindChild("look/canvas")) {
      AddWidget(marks, Mark::Kind::Button, *face);
    }
  }
}

/// Where the guide would draw its ring round each tree, rock or crop that can be worked now.
void AddFeet(std::vector<Mark>& marks) {
  const std::vector<Vec2> ring = GuideRingOutline().points;
  // Grows a box from the first point over the whole ring, once for all resources; the ring must
  // have at least one point. A box from (-0.5, -0.25) to (0.5, 0.25) and a tree at (3, 2) give
  // (2.5, 1.75) to (3.5, 2.25).
  Rect outline = Rect::Around(ring.front(), {0, 0});
  for (const Vec2 point : ring) outline = outline.Including(point);
  for (const Mineral* resource : World().minerals.All()) {
    if (!IsGrown(*resource) || !IsSeen(resource->Object())) continue;
    const Vec2 at = resource->Position();
    const Rect drawn{outline.min + at, outline.max + at};
    AddMark(marks, Mark::Kind::Foot, resource->Object(), Camera::WorldToScreen().Apply(drawn));
  }
}

}  // namespace

std::vector<SceneObject*> FindObjects(std::string_view name) {
  std::vector<SceneObject*> found;
  Collect(Scenes::Root(), name, found);
  return found;
}

SceneObject* FindObject(std::string_view name) {
  const std::vector<SceneObject*> found = FindObjects(name);
  return found.empty() ? nullptr : found.back();
}

// Without a canvas the position goes through the camera. On a canvas the middle of the frame is
// used, or the position if the object has no frame.
Vec2 ScreenPointOf(const SceneObject& object) {
  const Canvas* canvas = object.FindInParents<Canvas>();
  if (!canvas) return Camera::WorldToScreen(object.Position());
  const RectTransform* frame = object.Find<RectTransform>();
  return canvas->ToScreen().Apply(frame ? frame->WorldRect().Centre() : object.Position());
}

bool IsOnScreen(Vec2 pixel) { return Rect{{0, 0}, Screen::Size()}.Contains(pixel); }

// Things in the world and widgets are judged differently, but both by the one pixel that
// `ScreenPointOf` gives: an object whose middle is covered cannot be tapped, even if its edge is
// free.
bool CanTap(const SceneObject& object) {
  const Vec2 pixel = ScreenPointOf(object);
  if (!object.IsActive() || !IsOnScreen(pixel)) return false;
  const SceneObject* pressed = Pointer::PressTargetAt(pixel);
  if (!object.FindInParents<Canvas>()) {
    // In the world the collider picked at this spot must be the object's own, no widget may take
    // the press first, and no window may be open.
    const Collider* picked = Physics::Pick(object.Position(), OnclickObj::kTag);
    return picked && &picked->Object() == &object && !pressed &&
           !PanelManager::Instance().IsWindowOpen();
  }
  const Button* button = object.Find<Button>();
  // A button has to be the press target itself, so one that lies under another widget fails here.
  if (button) return pressed == &object && button->IsInteractable();
  // Any other widget passes if the pointer hits it or something inside it, or if it is part of
  // what takes the press, such as a label on a button.
  return IsWithin(Pointer::ObjectAt(pixel), object) || (pressed && IsWithin(&object, *pressed));
}

std::vector<Label*> VisibleLabels() {
  std::vector<Label*> labels = Scenes::Root().FindAll<Label>();
  std::erase_if(labels, [](const Label* label) {
    const SceneObject& object = label->Object();
    // A label whose x axis is scaled to zero is still enabled and opaque but shows nothing. The
    // place is judged by the middle, so a label that is partly cut off counts while its middle is
    // on the screen.
    return !label->IsActiveAndEnabled() || AlphaOf(object) <= 0 ||
           object.World().xAxis == Vec2(0, 0) || !IsOnScreen(ScreenPointOf(object));
  });
  return labels;
}

// Looks for a part of a label, with upper and lower case told apart: "Shop" is found in
// "Shopkeeper" but not in "shop".
bool IsTextVisible(std::string_view text) {
  const std::vector<Label*> labels = VisibleLabels();
  return std::any_of(labels.begin(), labels.end(), [text](const Label* label) {
    return label->PlainText().find(text) != std::string::npos;
  });
}

Vec2 PlayerPosition() { return GameManager::Instance().player->Position(); }

// Gives the first match that is drawn, unlike `FindObject`, which takes the last match. The result
// is in world units, not pixels.
std::optional<Rect> FindDrawnPlace(SceneObject& owner, std::string_view name) {
  std::vector<SceneObject*> found;
  Collect(owner, name, found);
  for (const SceneObject* object : found) {
    const auto* picture = object->Find<SpriteRenderer>();
    // `IsActive` is needed besides the search, because `Collect` never looks at whether `owner`
    // itself is active.
    if (!object->IsActive() || !picture || !picture->IsActiveAndEnabled() || !picture->sprite ||
        AlphaOf(*object) <= 0 || picture->color.a <= 0) {
      continue;
    }
    return object->World().Apply(*picture->LocalBounds());
  }
  return std::nullopt;
}

// Marks are grouped by kind in this order, not sorted by place.
std::vector<Mark> VisibleMarks() {
  std::vector<Mark> marks;
  AddBoards(marks);
  AddPads(marks);
  AddWorldButtons(marks);
  AddFeet(marks);
  return marks;
}

}  // namespace playtest
