/*
 * Builds the shared pieces that stand in the world: sprites, rigs, speech bubbles and tap buttons.
 * Each builder adds a child to the given parent, hangs components and a small world canvas on it,
 * and returns the component that the caller goes on to fill or listen to. Bubbles start switched
 * off. A button keeps its tap zone on the outer object and its picture on a child, and asks
 * HeroFigure where the hero is so that it can rise above him.
 */
#include "scenes/theme/world_widgets.h"

#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/ui/anim_triggers.h"
#include "core/ui/hud_cover.h"
#include "core/ui/ui_effects.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "player/player_controller.h"
#include "scenes/theme/theme.h"

namespace game {
namespace {

// In interface units. It sizes both the button's canvas and, divided by kUiUnitsPerUnit, its tap
// zone, so the two stay equal.
constexpr Vec2 kWorldButtonSize{130, 130};
/// Bubbles lie over the boards and bars of the same layer.
constexpr int kBubbleOrder = 10;

}  // namespace

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, std::string_view sprite,
                          Vec2 offset, Layer layer) {
  return parent.AddChild(std::move(name), offset).Add<SpriteRenderer>(sprite, layer);
}

Shape DrawnOutline(const Sprite& sprite) {
  // A copy, since the corners are scaled in place and the sprite's own outline must stay in
  // pixels.
  std::vector<Vec2> corners = sprite.outline;
  for (Vec2& corner : corners) corner /= kArtPixelsPerUnit;
  return Shape::Polygon(std::move(corners));
}

MecanimAnimationController& AddRig(SceneObject& parent, std::string name, std::string_view rig) {
  SceneObject& object = parent.AddChild(std::move(name));
  auto& controller = object.Add<MecanimAnimationController>();
  controller.animator = AddAnimatedSkeleton(object, rig);
  // Looked up after AddAnimatedSkeleton, because nothing before that call puts a Skeleton on the
  // object.
  controller.skeleton = object.Get<Skeleton>();
  return controller;
}

BubbleText& AddBubble(SceneObject& parent, Vec2 offset) {
  SceneObject& object = parent.AddChild("bubble", offset);
  object.SetActive(false);
  object.Add<TweenScaleAppear>();
  SceneObject& canvas = AddWorldCanvas(object, "canvas", {0, 0}, {0, 0});
  canvas.Get<Canvas>().order = kBubbleOrder;

  auto& bubble = object.Add<BubbleText>();
  bubble.balloon =
      AddImage(canvas, "balloon", Placement::Docked(anchor::kBottom, {0, 22}, {0, 0}), "Ui/bubble");
  SceneObject& balloon = bubble.balloon->Object();
  bubble.tail =
      AddImage(balloon, "tail", Placement::At(anchor::kBottom, {0, -4}, {0, 0}), "Ui/bubble_tail");
  bubble.tail->SetNativeSize();
  bubble.txt =
      AddLabel(balloon, "text", Placement::Centred({480, 0}), theme::Sized(theme::kBody, 36));
  bubble.icon = AddIcon(balloon, "icon", Placement::Centred({90, 90}));
  bubble.icon->color = Color();
  // The icon's object starts switched off, so switching on the bubble itself shows the text
  // without it.
  bubble.icon->Object().SetActive(false);
  return bubble;
}

std::optional<Rect> HeroFigure() {
  // There may be no player, a player without a figure, or a figure that is switched off. All three
  // give nullopt, so a caller must be ready for no rectangle.
  const PlayerController* hero = GameManager::Instance().player.Get();
  if (!hero || !hero->figure || !hero->figure->IsActiveAndEnabled()) return std::nullopt;
  return hero->figure->Bounds();
}

OnclickObj& AddWorldButton(SceneObject& parent, std::string name, Vec2 offset,
                           std::string_view icon, std::string_view face) {
  SceneObject& object = parent.AddChild(std::move(name), offset);
  object.tag = OnclickObj::kTag;
  // The collider works in world units, hence the division. It sits on the outer object, so scaling
  // the look below leaves the tap zone at its full size.
  object.Add<Collider>(Shape::Box(kWorldButtonSize / kUiUnitsPerUnit), ColliderKind::Trigger)
      .Sense(OnclickObj::kTag);
  object.Add<Animator>("ui/button", Clock::Real);
  object.Add<ButtonAnim>();

  SceneObject& look = object.AddChild("look");
  look.Add<TweenScaleAppear>();
  SceneObject& canvas = AddWorldCanvas(look, "canvas", {0, 0}, kWorldButtonSize);
  SceneObject& plate = AddImage(canvas, "face", Placement::Stretched(), face).Object();
  // The deeper bottom margin leaves the icon 94 by 90 of the 130 by 130 face, with its middle 6
  // above that of the face.
  AddIcon(plate, "icon", Placement::Stretched({18, 14, 18, 26}), icon);
  // The button moves with its tap zone, and not onto a neighbour's board.
  auto& clear = object.Add<KeepClearOfHud>();
  clear.frame = RectTransform::Of(canvas);
  clear.keepsOffOthers = true;
  // The function itself is handed over, not its result, so the hero's place can be asked for
  // afresh as he moves.
  clear.risesAbove = HeroFigure;

  auto& button = object.Add<OnclickObj>();
  // The click sound is one listener among others; callers add their own to the returned button and
  // need not play it.
  button.onclick.AddListener(object, [] { PlaySound("Click UI"); });
  return button;
}

}  // namespace game
