/*
 * Alternates between resting and walking: Update counts the rest, ChangeDestination starts a walk,
 * for a stroll or on a caller's order, and Arrive ends it.
 */
#include "world/workers/ai_1st_villager.h"

#include "core/utils/mono_utility.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/navigation/nav_agent.h"

namespace game {

void AI1stVillager::Update() {
  if (state == AINormalState::Idle) {
    if (canMove) Rest();
  } else if (agent->HasReachedDestination()) {
    Arrive();
  } else {
    FaceAhead();
  }
}

void AI1stVillager::Rest() {
  timetmp_ += Time::Delta();
  // With no places listed the timer runs on, so he sets off as soon as there is one.
  if (timetmp_ < timeIdle || listWander.empty()) return;
  timetmp_ = 0;
  SceneObject& point = *MonoUtility::PickRandomMemberOf(listWander);
  // Drawing the place he last walked to costs him another full rest.
  if (&point != agent->Target()) ChangeDestination(point);
}

void AI1stVillager::ChangeDestination(SceneObject& destination) {
  timetmp_ = 0;
  agent->SetTarget(&destination);
  ChangePose(destination.Position() - Position());
  state = AINormalState::Moving;
  anim->PlayAnimation("Move");
}

void AI1stVillager::Arrive() {
  state = AINormalState::Idle;
  anim->PlayAnimation("Idle");
  ChangePose({1, 0});
}

}  // namespace game
