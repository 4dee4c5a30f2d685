/*
 * Builds the villagers: the workers, who stand beside their homes, and the first villager, who
 * walks between markers. Placed objects are built first; WireVillagers then creates a worker for
 * each entry of the content, ties it to its home and finally hands the first villager its points,
 * so it needs homes, resources and markers to be in the world already. A worker's visible part is
 * a separate child that starts switched off, while the first villager's figure hangs directly on
 * its object.
 */
#include "scenes/buildings/villager_templates.h"

#include "core/save/data_controller.h"
#include "core/ui/hud_cover.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/rect_transform.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "scenes/buildings/building_content.h"
#include "scenes/buildings/building_template.h"
#include "scenes/quests/guide.h"
#include "scenes/quests/quest_bindings.h"
#include "scenes/theme/world_widgets.h"
#include "world/buildings/building_parts.h"
#include "world/workers/ai_1st_villager.h"
#include "world/workers/ai_building.h"
#include "world/workers/worker_kinds.h"

namespace game {
namespace {

constexpr Vec2 kChestHeight{0, 0.8f};
constexpr Vec2 kOverHead{0, 2};
constexpr Vec2 kButtonPlace{-1.2f, 1.1f};
constexpr float kButtonReach = 2;

// Shared by workers and the first villager. The agent goes on the villager's own object, while rig
// and bubble go on `body`, which for a worker is a child that can be hidden by itself.
void AddFigure(Villager& villager, SceneObject& body, int look, float speed) {
  villager.agent = villager.Object().Add<NavAgent>();
  villager.agent->maxSpeed = speed;
  villager.anim = AddRig(body, "rig", "villager");
  villager.anim->skeleton->SetSkins({fmt::format("villager/{}", look)});
  villager.bubbleText = AddBubble(body, kOverHead);
}

AIWorker& AddWorkerOf(SceneObject& object, WorkerKind kind) {
  if (kind == WorkerKind::Stone) return object.Add<AIWorkerStone>();
  if (kind == WorkerKind::Tree) return object.Add<AIWorkerTree>();
  // Any kind other than stone and tree ends up here.
  return object.Add<AiWorkerFlex>();
}

// Needs `objAppear` to be set, as button and zone both become its children.
void AddWorkButton(AIWorker& worker) {
  SceneObject& body = *worker.objAppear;
  OnclickObj& button =
      AddWorldButton(body, "button", kButtonPlace, "Ui/icon_worker", "Ui/button_blue");
  button.onclick.AddListener(worker, [&worker] { worker.OnClickBtn(); });
  button.Object().Get<KeepClearOfHud>().switchesSides = true;
  worker.btnWork = button.Object();
  // The button stays hidden until the worker's own code shows it; the zone below tells the worker
  // when the player comes near or leaves.
  worker.btnWork->SetActive(false);

  // The zone hangs on the body and not on the button, so hiding the button does not take the zone
  // with it.
  TriggerAppear& zone = AddTrigger(body.AddChild("appear_zone"), Shape::Circle(kButtonReach),
                                   PlayerController::kFigureTag);
  zone.onEnter.AddListener(worker, [&worker](Collider&) { worker.OnTriggerAppear(); });
  zone.onExit.AddListener(worker, [&worker](Collider&) { worker.OnExitAppear(); });
}

/// It shows with the button, at which it points.
void AddHand(AIWorker& worker, const std::string& quest) {
  worker.tutHand = AddWorldButtonHand(*worker.btnWork);
  OnQuestCurrent(worker.Object(), quest, [&worker] {
    // A worker who already has an item needs no pointing hand. The flag is read when the quest
    // becomes current, not when the listener is added.
    if (!worker.aIWorkerData->isChoosedItem) worker.TurnOnHand();
  });
  // The first click on the button, like any later one, puts the hand away. The button must exist
  // by now, so AddWorkButton runs before AddHand.
  worker.btnWork->Get<OnclickObj>().onclick.AddListener(worker, [&] { worker.TurnOffHand(); });
}

void Employ(SceneObject& home, AIWorker& worker) {
  if (auto* house = home.Find<AiBuilding>()) {
    house->aiWorker = worker;
  } else {
    // A home that is no AiBuilding gets a component that holds the worker instead. It takes the
    // worker as an AiWorkerFlex, so such a home should be given only to a worker of the kind for
    // which AddWorkerOf adds that class.
    home.Add<SpawnFirstWorker>().aiWorkerFlex = worker.Object().Get<AiWorkerFlex>();
  }
}

/// One who gathers a single item starts out on all resources of it.
void Specialise(AIWorker& worker, ItemType item, SceneObject& objects) {
  // Counts as a choice already made, which also keeps the hand of AddHand away.
  worker.aIWorkerData->isChoosedItem = true;
  for (Mineral* mineral : objects.FindAll<Mineral>()) {
    if (mineral->itemType == item) worker.listMineral.emplace_back(mineral);
  }
}

void WireFirstVillager(WorldSite& world) {
  auto& villager = world.Object("first_villager").Get<AI1stVillager>();
  villager.villagerPoint = world.Object("villager_meeting");
  // With this quest complete in the save, the villager starts at the meeting point at once instead
  // of where the map puts it.
  if (SavedPlayer().IsQuestComplete(Content<BuildingContent>().elder.strollsAfter)) {
    villager.Object().SetPosition(villager.villagerPoint->Position());
  }
  for (const MapObject* marker : world.Where("type", "marker")) {
    // Any marker whose name begins this way becomes a stop, so one can be added in the map without
    // a change here.
    if (marker->name.starts_with("villager_wander")) {
      villager.listWander.emplace_back(world.Object(marker->name));
    }
  }
}

}  // namespace

void BuildWorkerHouse(SceneObject& object, const MapObject& placed) {
  AddHouse(object.Add<AiBuilding>(), placed, "Ui/icon_worker");
}

AIWorker& BuildWorker(SceneObject& object, const WorkerInfo& info) {
  AIWorker& worker = AddWorkerOf(object, info.kind);
  worker.id = info.id;
  worker.ainame = info.name;
  worker.workerAva = &Sprites::Get(fmt::format("Portraits/villager_{}", info.look));
  // The position is read here, so the object must stand in its final place before this call.
  worker.aIWorkerData->pos = object.Position();
  worker.spawnPos = object.AddChild("spawn", kChestHeight);
  worker.objAppear = object.AddChild("body");
  // Everything visible, the button included, hangs on this child, so one switch makes the worker
  // appear.
  worker.objAppear->SetActive(false);
  AddFigure(worker, *worker.objAppear, info.look, info.speed);

  // The component sits on the rig's object, beside the animation that raises its events. It can be
  // added only after AddFigure has set `anim`.
  auto& events = worker.anim->Object().Add<AIWorkerAnimEvent>();
  events.harvestBig.AddListener(worker, [&worker] { worker.Working(); });
  events.doneAnimHarvestBig.AddListener(worker, [&worker] { worker.DoneAnimWorking(); });
  AddWorkButton(worker);
  if (!info.handQuest.empty()) AddHand(worker, info.handQuest);
  return worker;
}

void BuildFirstVillager(SceneObject& object, const MapObject& /*placed*/) {
  const ElderInfo& info = Content<BuildingContent>().elder;
  auto& villager = object.Add<AI1stVillager>();
  AddFigure(villager, object, info.look, info.speed);
  auto& release = object.Add<SetupTut>();
  // The same quest is checked in WireFirstVillager, which covers a save where it is already
  // complete.
  release.idTut = info.strollsAfter;
  release.onSetupComplete.AddListener(villager, [&villager] { villager.SetupTutDone(); });
}

void WireVillagers(WorldSite& world) {
  for (const WorkerInfo& info : Content<BuildingContent>().workers) {
    SceneObject& home = world.Object(info.home);
    // The worker is added to the world's objects and not to its home, so the home's position has
    // to be added to the offset.
    AIWorker& worker =
        BuildWorker(world.objects.AddChild(info.id, home.Position() + info.offset), info);
    Employ(home, worker);
    if (info.kind == WorkerKind::Stone) Specialise(worker, ItemType::Rock, world.objects);
    if (info.kind == WorkerKind::Tree) Specialise(worker, ItemType::Wood, world.objects);
  }
  WireFirstVillager(world);
}

}  // namespace game
