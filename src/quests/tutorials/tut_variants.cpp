#include "quests/tutorials/tut_variants.h"

#include <algorithm>
#include <utility>

#include "combat/dungeon/map_manager.h"
#include "core/flow/game_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "home/hud/home_panel.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "quests/chest/chest.h"
#include "quests/quest_controller.h"
#include "quests/quest_scriptable.h"
#include "quests/tutorials/line_path.h"
#include "quests/tutorials/pickups.h"
#include "quests/tutorials/tut_controller.h"
#include "world/buildings/building.h"
#include "world/factories/product_house.h"
#include "world/mines/generate_house.h"
#include "world/mission_house/mission_house.h"
#include "world/storage/storage_house.h"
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

namespace {

/// How near one another resources of a kind stand to be a grove.
constexpr float kGroveReach = 4;
/// How many times its walk a resource that stands alone is worth: its wood or stone runs out at
/// the first blows, and the next is far, where in a grove it is at hand.
constexpr float kLoneWalk = 2;

/// Whether another of `mineral`'s kind that can be harvested now stands in its grove.
bool HasNeighbour(const Mineral& mineral) {
  return std::ranges::any_of(World().minerals.All(), [&mineral](const Mineral* other) {
    return other != &mineral && other->itemType == mineral.itemType && IsGrown(*other) &&
           Distance(other->Position(), mineral.Position()) < kGroveReach;
  });
}

}  // namespace

const Mineral* FindGrownResource(ItemType type, Vec2 near) {
  const auto effort = [near](const Mineral* mineral) {
    const float walk = Distance(near, mineral->Position());
    return std::pair(mineral->isCounting, HasNeighbour(*mineral) ? walk : walk * kLoneWalk);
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

namespace {

/// Where the player goes to get `type` from `building`, if it makes that.
SceneObject* PadOfProducer(Building& building, ItemType type) {
  if (!building.IsBuilt()) return nullptr;
  if (const auto* factory = building.Object().Find<ProductHouse>()) {
    if (factory->Kind().output != type) return nullptr;
    const bool hasGoods = factory->buildingData->itemsDatasExchange.front().value > 0;
    return (hasGoods ? factory->takePoint : factory->givePoint).Get();
  }
  const auto* mine = building.Object().Find<GenerateHouse>();
  return mine && mine->Item() == type ? mine->triggerObj.Get() : nullptr;
}

/// Where the player collects `type` from `building`, if it is a built storage house that holds
/// some.
SceneObject* PadOfStock(Building& building, ItemType type) {
  const auto* house = building.Object().Find<StorageHouse>();
  if (!house || !house->IsBuilt()) return nullptr;
  const auto& stock = house->buildingData->itemsDatas;
  const bool holds = std::ranges::any_of(
      stock, [type](const ItemsData& row) { return row.type == type && row.value > 0; });
  return holds ? house->triggerObj.Get() : nullptr;
}

}  // namespace

SceneObject* FindSource(ItemType type, Vec2 near) {
  SceneObject* nearest = nullptr;
  const auto consider = [&nearest, near](SceneObject& place) {
    const float distance = SqrLength(place.Position() - near);
    if (!nearest || distance < SqrLength(nearest->Position() - near)) nearest = &place;
  };
  // What the villagers have stored is his to take first, however near a tree or a rock stands.
  for (Building* building : World().buildings.All()) {
    if (SceneObject* pad = PadOfStock(*building, type)) consider(*pad);
  }
  if (nearest) return nearest;
  for (Building* building : World().buildings.All()) {
    if (SceneObject* pad = PadOfProducer(*building, type)) consider(*pad);
  }
  if (const Mineral* resource = FindGrownResource(type, near)) consider(resource->Object());
  return nearest;
}

bool IsEmptiedStock(const SceneObject& place, ItemType type) {
  for (Building* building : World().buildings.All()) {
    const auto* house = building->Object().Find<StorageHouse>();
    if (house && house->triggerObj.Get() == &place) return !PadOfStock(*building, type);
  }
  return false;
}

SceneObject* HintedPart(const SceneObject& site) {
  const QuestScriptable* quest = Quests().CurrentScriptable();
  if (!quest) return nullptr;
  for (const std::string& id : quest->tutIds) {
    const Tutorial* tutorial = TutController::Instance().Find(id);
    if (tutorial && tutorial->target && tutorial->target->IsWithin(site)) {
      return tutorial->target.Get();
    }
  }
  return nullptr;
}

void LeadTo(SceneObject* place) {
  if (!place) return;
  LinePath::Instance().StartShowPath(*place);
  // What is in view the ring and the trail show; a look at it would take away the board of the
  // place where he stands, which he is reading.
  const Vec2 pixel = Camera::WorldToScreen(place->Position());
  if (!Rect({0, 0}, Screen::Size()).Contains(pixel)) ShowHint(place);
}

void TutSetupResource::OnClickShowTut() {
  const Mineral* best = FindGrownResource(itemType, PlayerController::Instance().Position());
  if (best) ShowHint(best->Object(), Object().Get<Tutorial>().outlinable);
}

}  // namespace game
