/*
 * Flies pooled icons from a source to a target and runs a callback when they land. A spawn call
 * takes an icon from its pool and passes it to Init, which dresses it, hides it and starts the
 * flight that the virtual Fly builds. The end of that flight leads to Arrive, which calls back and
 * returns the icon to the pool. Overlay flights are worked out in screen pixels, world flights in
 * world positions. Because icons are reused, whatever one flight changes has to be set again for
 * the next.
 */
#include "player/props/item_prop.h"

#include "core/audio/audio_manager.h"
#include "core/flow/game_manager.h"
#include "core/pool/object_pool.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/sprite_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {

namespace {

constexpr float kIconInterval = 0.1f;
constexpr float kPopVolume = 0.5f;
constexpr Color kInvisible{1, 1, 1, 0};

constexpr float kOverlayFlight = 0.3f;
constexpr float kWorldFlight = 0.5f;

constexpr float kBurstReach = 300;
constexpr float kBurstSeconds = 0.5f;
constexpr float kBurstPause = 0.3f;
constexpr float kRewardFlight = 1;

/// Takes the middle of a flight to one side, by a quarter of its length.
Vec2 Bulge(Vec2 start, Vec2 end) {
  // A quarter turn clockwise, with y pointing up: a way of (8, 0) gives (0, -2).
  const Vec2 way = end - start;
  return Vec2(way.y, -way.x) / 4.f;
}

// From (0, 0) to (8, 0) the path passes through (4, -2).
Tween TweenArc(SceneObject& object, Vec2 end, float seconds) {
  const Vec2 start = object.LocalPosition();
  return TweenLocalPath(object, {start, (start + end) / 2.f + Bulge(start, end), end},
                        PathShape::Curved, seconds)
      .SetEase(Ease::Linear);
}

/// Whether the object belongs to the interface rather than to the world.
bool IsOnScreen(const SceneObject& object) {
  // An object without a canvas above it counts as part of the world.
  const Canvas* canvas = object.FindInParents<Canvas>();
  return canvas && canvas->IsOnScreen();
}

/// The screen pixel at which an object of the interface or of the world is seen.
Vec2 PixelOf(const SceneObject& object) {
  // On such a canvas, positions are taken to be pixels already, so they must not go through the
  // camera.
  return IsOnScreen(object) ? object.Position() : Camera::WorldToScreen(object.Position());
}

// An amount of 50 gives 30 icons with delays from 0 to 2.9 seconds, and zero or less gives none.
// As the callback runs per icon, it must not be used to count the amount.
void ForEachDelay(int amount, const std::function<void(float)>& spawn) {
  for (int i = 0; i < std::min(amount, ItemProp::kMaxIcons); ++i) {
    spawn(static_cast<float>(i) * kIconInterval);
  }
}

}  // namespace

void ItemProp::Spawn(std::string_view itemId, int amount, const SceneObject& spawnPos,
                     const SceneObject& target, bool isOverlay, bool isSound,
                     const Callback<>& oncomplete) {
  ForEachDelay(amount, [&](float delay) {
    Spawn(itemId, spawnPos, target, delay, isOverlay, isSound, oncomplete);
  });
}

void ItemProp::Spawn(std::string_view itemId, const SceneObject& spawnPos,
                     const SceneObject& target, float delay, bool isOverlay, bool isSound,
                     Callback<> oncomplete) {
  // Both pools are handled as ItemProp, so the overrides of the component found there decide how
  // the icon loads and flies.
  ItemProp& prop =
      isOverlay ? TakeOnOverlay("ItemProp", spawnPos)
                : SpawnPooled<ItemProp>("ItemPropWorld", PropContainer(), spawnPos.Position());
  prop.Init(itemId, target, delay, isSound, std::move(oncomplete));
}

ItemProp& ItemProp::TakeOnOverlay(std::string_view pool, const SceneObject& spawnPos) {
  const PanelManager& panels = PanelManager::Instance();
  // The panel depends on where the flight starts, but either way the icon is placed by pixel.
  SceneObject& over = IsOnScreen(spawnPos) ? *panels.propItemPanel : *panels.worldFlightPanel;
  return SpawnPooled<ItemProp>(pool, over, PixelOf(spawnPos));
}

void ItemProp::Init(std::string_view itemId, const SceneObject& target, float delay, bool isSound,
                    Callback<> oncomplete) {
  Dress(itemId, isSound, std::move(oncomplete));
  // It waits for its turn unseen.
  Object().alpha = 0;
  // OnStart shows the icon once the delay set by Fly is over. The sequence of ItemPropUI has its
  // delay inside instead, so there the icon shows from the burst on.
  Fly(target, delay).OnStart(*this, [this] { Object().alpha = 1; }).OnComplete(*this, [this] {
    Arrive();
  });
}

void ItemProp::Dress(std::string_view itemId, bool isSound, Callback<> oncomplete) {
  onComplete_ = std::move(oncomplete);
  Object().SetScale(1);
  LoadSprite(itemId);
  if (isSound) Popsound();
}

void ItemProp::Arrive() {
  // The callback is moved out before it runs, so the icon goes back to the pool without it and
  // cannot call it again. It is invoked even if none was given, which relies on an empty Callback
  // doing nothing.
  std::exchange(onComplete_, {})();
  Recycle(*this);
}

void ItemProp::Popsound() {
  audioSource->volume = kPopVolume;
  PlaySound("pop", *audioSource);
}

void ItemProp::LoadSprite(std::string_view itemId) {
  // A reused icon would otherwise show the sprite of its last flight until the new one is there.
  icon->color = kInvisible;
  LoadIcon(*icon, itemId);
}

// The target's pixel is read now, before the delay, so the icon does not follow a target that
// moves later.
Tween ItemProp::Fly(const SceneObject& target, float delay) {
  return TweenArc(Object(), Object().ToLocalPosition(PixelOf(target)), kOverlayFlight)
      .SetDelay(delay);
}

void ItemPropWorld::LoadSprite(std::string_view itemId) {
  iconW->color = kInvisible;
  LoadIcon(*iconW, itemId);
}

Tween ItemPropWorld::Fly(const SceneObject& target, float delay) {
  return TweenArc(Object(), target.Position(), kWorldFlight).SetDelay(delay);
}

void ItemPropUI::SpawnUI(std::string_view itemId, int amount, const SceneObject& spawnPos,
                         const SceneObject& target, bool isOverlay, bool isSound,
                         const Callback<>& oncomplete) {
  ForEachDelay(amount, [&](float delay) {
    Spawn(itemId, spawnPos, target, delay, isOverlay, isSound, oncomplete);
  });
}

void ItemPropUI::Spawn(std::string_view itemId, const SceneObject& spawnPos,
                       const SceneObject& target, float delay, bool isOverlay, bool isSound,
                       Callback<> oncomplete) {
  // Nothing is spawned here, so oncomplete does not run either.
  if (!isOverlay) return;
  TakeOnOverlay("ItemPropUI", spawnPos).Init(itemId, target, delay, isSound, std::move(oncomplete));
}

// The icons of one call burst out together, then leave in turn, as the delay lies between burst
// and flight. The first takes 0.5 + 0.3 + 1 = 1.8 seconds; the third, with a delay of 0.2, takes
// 2.
Tween ItemPropUI::Fly(const SceneObject& target, float delay) {
  SceneObject& object = Object();
  const Vec2 start = object.LocalPosition();
  const Vec2 end = object.ToLocalPosition(PixelOf(target));
  const Vec2 burst = start + Vec2{Random::Range(-kBurstReach, kBurstReach),
                                  Random::Range(-kBurstReach, kBurstReach)};
  const Vec2 turn = (start + end) / 4.f + Bulge(start, end);

  // Replaces the scale of 1 from Dress, so that the icon grows during the burst.
  object.SetScale(0);
  return Sequence(*this)
      .Append(TweenLocalMove(object, burst, kBurstSeconds))
      .Join(TweenScale(object, 1, kBurstSeconds))
      .AppendInterval(kBurstPause + delay)
      .Append(TweenLocalPath(object, {burst, turn, end}, PathShape::Straight, kRewardFlight)
                  .SetEase(Ease::Linear));
}

}  // namespace game
