#include "quests/tutorials/tut_variants.h"

#include <utility>

#include "combat/dungeon/map_manager.h"
#include "core/flow/game_manager.h"
#include "home/hud/home_panel.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "quests/chest/chest.h"
#include "quests/tutorials/pickups.h"
#include "world/buildings/building.h"
#include "world/mission_house/mission_house.h"
#include "world/world_controller.h"

namespace game {

SceneObject* FindBossRoom() {
  const MapManager* map = MapManager::FindInstance();
  return map && !map->rooms.empty() && map->rooms.back() ? &map->rooms.back()->Object() : nullptr;
}

void TutSetupBossRoom::OnClickShowTutInDungeon() { ShowHint(FindBossRoom()); }

void TutSetupCraft::OnClickShowTut() { ShowHint(missionHouse->requireContainer); }

void TutSetupFirstAI::PrepareTut() {
  SetActive(btnAI, true);
  SetActive(tutHand, true);
}

void TutSetupFirstAI::OnClickShowTut() {
  ShowHint(Object().Get<Tutorial>().target);
  PrepareTut();
}

void TutSetupHomeBtn::PrepareTut() {
  Hud().Object().SetActive(false);
  GameManager::Instance().JoyStickPanel->Object().SetActive(false);
}

void TutSetupWoodenClub::PrepareTut() {
  Object().Get<Tutorial>().target->Get<TriggerPickupAxe>().SetArmed(true);
}

void TutSetupWoodenClub::OnClickShowTut() {
  const auto& tutorial = Object().Get<Tutorial>();
  ShowHint(tutorial.target, tutorial.outlinable);
}

bool IsGrown(const Mineral& mineral) { return mineral.isAppear && !mineral.isCounting; }

const Mineral* FindGrownResource(ItemType type, Vec2 near) {
  const auto effort = [near](const Mineral* mineral) {
    return std::pair(mineral->isCounting, Distance(near, mineral->Position()));
  };
  const Mineral* best = nullptr;
  for (const Mineral* mineral : World().minerals.All()) {
    if (mineral->itemType != type || !mineral->isAppear) continue;
    if (!best || effort(mineral) < effort(best)) best = mineral;
  }
  return best;
}

SceneObject* FindCoins(Vec2 near) {
  SceneObject* nearest = nullptr;
  for (Chest* chest : PropContainer().FindAll<Chest>()) {
    const bool isWaiting = chest->Object().IsActive() && !chest->isClaim;
    const bool isNearer =
        !nearest || SqrLength(chest->Position() - near) < SqrLength(nearest->Position() - near);
    if (isWaiting && isNearer) nearest = &chest->Object();
  }
  if (nearest) return nearest;
  const Building* market = World().market.Get();
  return market && market->IsBuilt() ? market->triggerObj.Get() : nullptr;
}

void TutSetupResource::OnClickShowTut() {
  const Mineral* best = FindGrownResource(itemType, PlayerController::Instance().Position());
  if (best) ShowHint(best->Object(), Object().Get<Tutorial>().outlinable);
}

}  // namespace game
