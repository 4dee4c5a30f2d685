#include "playtest/stall_watch.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/tile_map.h"
#include "player/player_controller.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

/// How far ahead of the body what stops it is looked for.
constexpr float kLookAhead = 0.15f;

/// Game time stands still under an advert.
bool IsFreeToWalk(const PlayerController& player) {
  return Session::IsLevelReady() && Time::Scale() > 0 && player.canMove && !player.isFreeze &&
         player.state != PlayerState::Dead;
}

/// Whether `object` was built from a barrier or a wall of a map. Walls need not have a name, as
/// those of the dungeon's rooms have none, so they are known by where they were placed.
bool IsPlacedWall(const SceneObject& object) {
  constexpr float kSamePlace = 1e-3f;
  for (const TileMap* map : Scenes::Active().FindAll<TileMap>()) {
    const Vec2 origin = map->Object().Position();
    for (const MapObject& placed : map->Map().objects) {
      if (placed.type != "barrier" && placed.type != "wall") continue;
      if (Distance(origin + placed.position, object.Position()) < kSamePlace) return true;
    }
  }
  return false;
}

/// Shores, ponds and fences are lines. The barriers of land that is still locked are drawn as water
/// or a broken bridge, and a "block" shuts a door or a gate that is yet to open.
bool IsEdge(const Collider& collider) {
  return collider.GetShape().kind == Shape::Kind::Chain || collider.Object().name == "block" ||
         IsPlacedWall(collider.Object());
}

std::string WhatIsInFront(Vec2 position, Vec2 direction, float radius) {
  const std::vector<Collider*> found =
      Physics::OverlapCircle(position + Normalized(direction) * kLookAhead, radius);
  std::string names;
  for (const Collider* collider : found) {
    if (collider->IsTrigger() || collider->Object().FindInParents<PlayerController>()) continue;
    // Whoever stands in his way, a villager or an enemy, moves on or is fought: he is no spot.
    if (!collider->IsObstacle() || IsEdge(*collider)) return {};
    names += (names.empty() ? "" : ", ") + collider->Object().Path();
  }
  return names.empty() ? "nothing" : names;
}

}  // namespace

std::optional<std::string> StallWatch::Check(Vec2 direction) {
  const PlayerController& player = PlayerController::Instance();
  if (!IsFreeToWalk(player) || Normalized(direction) == Vec2(0, 0)) {
    Reset();
    return std::nullopt;
  }
  trail_.push_back(PlayerPosition());
  if (trail_.size() <= kFrames) return std::nullopt;
  trail_.pop_front();
  if (Distance(trail_.front(), trail_.back()) >= kStill) return std::nullopt;

  const Vec2 position = trail_.back();
  const float radius = player.Object().Get<Collider>().Bounds().Size().x / 2;
  const std::string blocker = WhatIsInFront(position, direction, radius);
  trail_.clear();
  if (blocker.empty()) return std::nullopt;
  return fmt::format(
      "the player stood still for a second at ({:.2f}, {:.2f}), heading ({:.2f}, "
      "{:.2f}), held by {}",
      position.x, position.y, direction.x, direction.y, blocker);
}

}  // namespace playtest
