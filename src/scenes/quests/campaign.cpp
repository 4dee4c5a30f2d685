#include "scenes/quests/campaign.h"

#include "combat/breakables/breakables.h"
#include "core/save/data_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/trigger_relay.h"
#include "player/player_controller.h"
#include "quests/gifts/first_gifts.h"
#include "quests/quest_controller.h"
#include "quests/tutorials/line_path.h"
#include "quests/tutorials/pickups.h"
#include "quests/tutorials/tut_controller.h"
#include "scenes/quests/campaign_check.h"
#include "scenes/quests/guide.h"
#include "scenes/quests/quest_bindings.h"
#include "scenes/quests/quest_run.h"
#include "scenes/quests/world_tutorials.h"
#include "scenes/theme/ornaments.h"
#include "scenes/theme/world_widgets.h"
#include "scenes/world/world_site.h"
#include "world/mission_house/mission_house.h"
#include "world/workers/ai_1st_villager.h"

namespace game {
namespace {

constexpr const char* kFirstSteps = "1_0";
constexpr float kClubScale = 1.2f;
/// The ground before the gate, the cage and the first villager, where the guide's ring is drawn.
constexpr Vec2 kInFront{0, -1.2f};

/// The first quest that the player plays: its marker is the guide circle itself.
void WireFirstSteps(WorldSite& world) {
  SceneObject& marker = world.Object("first_steps");
  OnQuestCurrent(marker, kFirstSteps, [&marker] { LinePath::Instance().StartShowPath(marker); });
  const auto& guide = world.level.scene.Child(kGuidePath).Get<LinePath>();
  auto& circle = guide.triggerPoint->Object().Get<LineTriggerPoint>();
  circle.onTrigger.AddListener(marker, [](Collider& /*player*/) {
    if (Quests().currentQuest->id == kFirstSteps) TutController::Instance().DoneTut(kFirstSteps);
  });
}

/// The gate's event shows the range; a restart during the two quests after it must do so too.
void WireAttackRange(PlayerController& player) {
  for (const char* quest : {"q_k_raiders", "q_k_cage"}) {
    OnQuestCurrent(player.Object(), quest, [&player] { SetActive(player.attrangeCircle, true); });
  }
}

void WireCaptive(AI1stVillager& villager) {
  const auto act = [&villager](const char* clip) { villager.anim->PlayAnimation(clip); };
  if (SavedPlayer().IsQuestComplete("q_k_cage")) {
    villager.Object().SetPosition(villager.villagerPoint->Position());
    return;
  }
  act("Worried");
  OnQuestCurrent(villager.Object(), "q_c_wood_10", [act] { act("Cheer"); });
}

void WireGifts(WorldSite& world) {
  for (const MapObject* tree : world.Where("type", "tree")) {
    world.Object(tree->name).Add<CheckEventShowFirstGoldenAxe>();
  }
  world.Object("mission_house").Add<CheckEventShowFirstPetmount>();
}

/// It stands, and his blows can find it.
bool IsStrikable(const QuestObstacle& obstacle) {
  return !obstacle.IsDead() && obstacle.triggerCollider->IsActiveAndEnabled();
}

/// Keeps the obstacle within the hero's blows until he walks, or it is gone.
Routine HoldUntilHeWalks(PlayerController& player, Ref<QuestObstacle> obstacle) {
  co_await Until([&player, obstacle] {
    return player.state == PlayerState::Moving || !obstacle || !IsStrikable(*obstacle);
  });
  if (obstacle) player.OnEnemyExit(*obstacle);
}

/// The gate and the cage are struck from the ring drawn before them: while the hero's figure covers
/// it, from any side, his blows reach what it marks, as the club's own reach does from nearer.
void StrikeFromTheRing(QuestObstacle& obstacle, SceneObject& spot) {
  TriggerRelay& ring = AddTrigger(spot, GuideRingOutline(), PlayerController::kFigureTag);
  const auto reach = [&obstacle](Collider& figure) {
    if (obstacle.triggerCollider->IsEnabled()) PlayerController::Of(figure).OnEnemyEnter(obstacle);
  };
  // Each frame, as the club's reach may let go of it while the figure is still on the ring.
  ring.onEnter.AddListener(obstacle, reach);
  ring.onStay.AddListener(obstacle, reach);
  // Turning to strike it mirrors his figure, which may take a rider's off the ring: the ring lets
  // go of what he has begun to strike once he walks, not as he turns.
  ring.onExit.AddListener(obstacle, [&obstacle](Collider& figure) {
    PlayerController& player = PlayerController::Of(figure);
    const bool isStriking =
        player.state == PlayerState::Attack && player.enemies.Contains(obstacle);
    if (isStriking && IsStrikable(obstacle)) {
      player.StartRoutine(HoldUntilHeWalks(player, obstacle));
      return;
    }
    player.OnEnemyExit(obstacle);
  });
}

/// Some hints look at one thing and lead the player to the ground before it.
void WireGuideSpots(WorldSite& world) {
  for (const char* name : {"gate", "cage", "worker_1"}) {
    SceneObject& object = world.Object(name);
    SceneObject& spot = object.AddChild("guide_spot", kInFront);
    object.Add<GuideSpot>().spot = spot;
    if (auto* obstacle = object.Find<QuestObstacle>()) StrikeFromTheRing(*obstacle, spot);
  }
  const auto& house = world.Object("mission_house").Get<MissionHouse>();
  house.requireContainer->Add<GuideSpot>().spot = house.triggerObj;
}

}  // namespace

/// The club is taken where the guide's ring round it is drawn.
void BuildClub(SceneObject& object, const MapObject& /*placed*/) {
  object.Add<Collider>(GuideRingOutline(), ColliderKind::Trigger)
      .Sense(PlayerController::kFigureTag);
  SceneObject& look = AddSprite(object, "look", "Prop/WoodenClub", {0, 0.2f}).Object();
  look.SetScale(kClubScale);
  MakePulse(look);

  auto& pickup = object.Add<TriggerPickupAxe>();
  pickup.gameObjs = {look};
  pickup.SetArmed(false);
}

void WireCampaign(WorldSite& world) {
  AddWorldTutorials(world);
  WireFirstSteps(world);
  WireAttackRange(*world.level.game.player);
  WireCaptive(world.Object("first_villager").Get<AI1stVillager>());
  WireGifts(world);
  WireGuideSpots(world);

  const auto& quests = world.level.scene.Child(kQuestsPath).Get<QuestController>();
  for (const std::string& fault : FindCampaignFaults(quests.questScriptables, world.level.scene)) {
    ReportFailure(fault);
  }
}

}  // namespace game
