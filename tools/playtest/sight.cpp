#include "playtest/sight.h"

#include "core/camera/camera_controller.h"
#include "core/flow/game_manager.h"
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

namespace playtest {
namespace {

void Collect(SceneObject& parent, std::string_view name, std::vector<SceneObject*>& found) {
  const std::size_t slash = name.find('/');
  for (const auto& child : parent.Children()) {
    if (!child->IsActiveSelf()) continue;
    const bool matches = child->name == name.substr(0, slash) && !child->IsDoomed();
    if (matches && slash == name.npos) found.push_back(child.get());
    Collect(*child, matches && slash != name.npos ? name.substr(slash + 1) : name, found);
  }
}

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
  while (object && object != &ancestor) object = object->Parent();
  return object != nullptr;
}

float AlphaOf(const SceneObject& object) {
  return object.Parent() ? object.alpha * AlphaOf(*object.Parent()) : object.alpha;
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

Vec2 ScreenPointOf(const SceneObject& object) {
  const Canvas* canvas = object.FindInParents<Canvas>();
  if (!canvas) return Camera::WorldToScreen(object.Position());
  const RectTransform* frame = object.Find<RectTransform>();
  return canvas->ToScreen().Apply(frame ? frame->WorldRect().Centre() : object.Position());
}

bool IsOnScreen(Vec2 pixel) { return Rect{{0, 0}, Screen::Size()}.Contains(pixel); }

bool CanTap(const SceneObject& object) {
  const Vec2 pixel = ScreenPointOf(object);
  if (!object.IsActive() || !IsOnScreen(pixel)) return false;
  const SceneObject* pressed = Pointer::PressTargetAt(pixel);
  if (!object.FindInParents<Canvas>()) {
    const Collider* picked = Physics::Pick(object.Position(), OnclickObj::kTag);
    return picked && &picked->Object() == &object && !pressed &&
           !PanelManager::Instance().IsWindowOpen();
  }
  const Button* button = object.Find<Button>();
  if (button) return pressed == &object && button->IsInteractable();
  return IsWithin(Pointer::ObjectAt(pixel), object) || (pressed && IsWithin(&object, *pressed));
}

std::vector<Label*> VisibleLabels() {
  std::vector<Label*> labels = Scenes::Root().FindAll<Label>();
  std::erase_if(labels, [](const Label* label) {
    const SceneObject& object = label->Object();
    return !label->IsActiveAndEnabled() || AlphaOf(object) <= 0 ||
           object.World().xAxis == Vec2(0, 0) || !IsOnScreen(ScreenPointOf(object));
  });
  return labels;
}

bool IsTextVisible(std::string_view text) {
  const std::vector<Label*> labels = VisibleLabels();
  return std::any_of(labels.begin(), labels.end(), [text](const Label* label) {
    return label->PlainText().find(text) != std::string::npos;
  });
}

Vec2 PlayerPosition() { return GameManager::Instance().player->Position(); }

std::optional<Rect> FindDrawnPlace(SceneObject& owner, std::string_view name) {
  std::vector<SceneObject*> found;
  Collect(owner, name, found);
  for (const SceneObject* object : found) {
    const auto* picture = object->Find<SpriteRenderer>();
    if (!object->IsActive() || !picture || !picture->IsActiveAndEnabled() || !picture->sprite ||
        AlphaOf(*object) <= 0 || picture->color.a <= 0) {
      continue;
    }
    return object->World().Apply(*picture->LocalBounds());
  }
  return std::nullopt;
}

}  // namespace playtest
