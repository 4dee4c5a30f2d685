/*
 * Holds the small behaviours that buildings attach or call: a skin chosen by level, solid ground
 * that pushes the player out, a bounce for items going in or out, and a counter that turns red.
 * The skin code reads the level from the Building on its own object and plays through that
 * building's animation controller, which must be set.
 */
#include "world/buildings/building_parts.h"

#include <algorithm>

#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/label.h"
#include "player/player_controller.h"
#include "world/buildings/building.h"

namespace game {
namespace {

constexpr Color kCountColor = Color::Hex(0x3b2a36);
constexpr Color kAlertColor = Color::Hex(0xd9362e);

}  // namespace

void ChangeSkinBuilding::SetupSkin(bool isUpgrade) {
  // Without thresholds the building keeps the skin that it has.
  if (levelsChange.empty()) return;
  Building& building = Object().Get<Building>();
  // Counts the thresholds reached; the skin's number is one more. With levels 5 and 10, a building
  // at level 7 has reached one and wears "2", while at level 4 it wears "1".
  const auto reached = std::count_if(levelsChange.begin(), levelsChange.end(), [&](int level) {
    return building.buildingData->level >= level;
  });
  building.anim->SetMachineSkin(std::to_string(reached + 1));
  if (isUpgrade && reached > 0) building.PlayAnimation("Upgrade");
}

void ChangeSkinBuilding::SetupSkinFirstBuild() {
  Building& building = Object().Get<Building>();
  building.anim->SetMachineSkin("1");
  building.PlayAnimation("Upgrade");
}

void Footprint::OnEnable() {
  // The paths learn of the ground from the collider itself, as of every obstacle switched on.
  const Collider& ground = Object().Get<Collider>();
  PlayerController* player = PlayerController::FindInstance();
  if (!player) return;
  const Collider& body = player->Object().Get<Collider>();
  const std::vector<Collider*> touched =
      Physics::OverlapCircle(body.Bounds().Centre(), body.Bounds().Size().x / 2);
  // The circle is as wide as the player's body and may touch other colliders too, so this one is
  // looked up by address. A player who stands clear of it is not moved.
  if (std::ranges::find(touched, &ground) == touched.end()) return;
  player->Object().SetPosition(Object().Parent()->Position() + wayOut);
}

void AnimInOutBuilding::Awake() { anim_ = Object().Find<Animator>(); }

void AnimInOutBuilding::PlayAnimInOut() {
  if (anim_) anim_->SetTrigger("Anim");
}

void AnimInOutBuilding::PlayAnimIdle() {
  if (anim_) anim_->SetTrigger("Idle");
}

void ShowAlert(Label& counter, bool isFull) {
  counter.SetColor(isFull ? kAlertColor : kCountColor);
  Animator& animator = counter.Object().Get<Animator>();
  const std::string_view state = isFull ? "ScaleRed" : "Idle";
  // Played only on a change of state, as starting "ScaleRed" again at each refresh would keep
  // throwing the pulse back to its beginning.
  if (animator.CurrentState() != state) animator.Play(state);
}

}  // namespace game
