#pragma once

#include <deque>
#include <string>

#include "core/pool/object_pool.h"
#include "engine/physics/shape.h"
#include "engine/physics/trigger_relay.h"

namespace game {

class Enemy;
class GroupEnemy;

/// Makes `object` a member of `group`: an enemy of a kind of data/enemies.json, switched off until
/// the group is shown, whose home is where the object stands.
Enemy& BuildEnemy(SceneObject& object, GroupEnemy& group, const std::string& kindName, int level);

/// Appends the projectile and the area of the boss's skill.
void AddCombatPools(std::deque<PoolTemplate>& pools);

// The pieces that all things in a fight share.

ParticleSystem& AddEffect(SceneObject& parent, const std::string& effect, Vec2 offset = {0, 0});
/// A child with a trigger that reports the player.
TriggerRelay& AddPlayerZone(SceneObject& parent, std::string name, Shape shape);
/// Lets projectiles that land within `radius` hurt `target`.
void AddHitbox(Enemy& target, float radius);
/// Hidden until the first hit.
void AddHealthBar(Enemy& target, float height, float width);

}  // namespace game
