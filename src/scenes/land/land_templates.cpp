/*
 * Builds the groups of land that the player can buy, and the clouds, blocks and bridges that
 * belong to them. It works in two passes. The Build functions each set up one placed object, and
 * SetUpGroup joins a group to its offer from the data, its zones and its quest. WireLand then runs
 * over the finished world and links parts and plots to their group by name and property, so it
 * needs all of those objects to exist. What happens on purchase hangs on the group's onUnlock
 * event, to which both passes add listeners.
 */
#include "scenes/land/land_templates.h"

#include <map>

#include "core/audio/audio_manager.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "player/player_controller.h"
#include "player/resources/mineral.h"
#include "quests/tutorials/tut_variants.h"
#include "scenes/buildings/building_template.h"
#include "scenes/land/signboard.h"
#include "scenes/quests/guide.h"
#include "scenes/quests/quest_bindings.h"
#include "scenes/theme/world_widgets.h"
#include "world/land/group_cloud.h"
#include "world/land/group_ground.h"
#include "world/land/require_container_flip.h"

namespace game {
namespace {

/// The price is shown from about where the signpost comes into view.
constexpr float kOuterZoneRadius = 6;
constexpr float kBlockRadius = 0.7f;

constexpr float kCloudDrift = 5;
/// The parting spreads outwards from the player at this many seconds a unit, up to a limit.
constexpr float kPartingLag = 0.08f;
constexpr float kLongestLag = 1.5f;
/// Clouds within this distance of the player go with a puff.
constexpr float kPuffRange = 10;

// The camera steps back to show the plot opening.
constexpr float kViewDistance = 6;
constexpr float kViewWidth = 17;
constexpr float kViewSeconds = 2.4f;
constexpr int kViewPriority = 2;

constexpr float kBridgePopSeconds = 0.5f;
constexpr float kBridgePopScale = 0.6f;
constexpr float kBlockShrinkDelay = 0.5f;
constexpr float kBlockShrinkSeconds = 0.45f;

// What a group costs. A field left at its default adds nothing to the price.
struct LandOffer {
  double coins = 0;
  std::vector<ItemsData> items;
  /// The quest that puts it up for sale and counts it; without one it is for sale from the start.
  std::string quest;

  void Describe(Fields& field) {
    field("coins", coins);
    field("items", items);
    field("quest", quest);
  }
};

struct LandContent {
  static constexpr const char* kAddress = "data/land.json";
  // The key is the name of the group's object on the map.
  std::map<std::string, LandOffer> groups;

  void Describe(Fields& field) { field.Required("groups", groups); }
};

const LandOffer& OfferOf(const MapObject& placed) {
  const auto& groups = Content<LandContent>().groups;
  const auto found = groups.find(placed.name);
  if (found == groups.end()) placed.properties.Fail("name", "data/land.json has no such group");
  return found->second;
}

void AddInnerZone(LandGroup& group) {
  TriggerCloud& zone = AddZone(group.Object(), "pay_zone", "pay", {0, 0});
  zone.onEnter.AddListener(group, [&group](Collider& other) { group.OnPlayerEnter(other); });
  zone.onExit.AddListener(group, [&group](Collider& other) { group.OnPlayerExit(other); });
  group.triggerPoint = zone.Object();
  group.triggerObj = AddPad(group.Object(), "pay");
  // Both follow canBuild, so SetUpGroup has to set it first. A group that waits for its quest
  // starts with neither zone nor pad.
  group.triggerPoint->SetActive(group.canBuild);
  group.triggerObj->SetActive(group.canBuild);
}

TriggerCloud& AddOuterZone(LandGroup& group) {
  TriggerCloud& zone = AddTrigger(group.Object().AddChild("appear_zone"),
                                  Shape::Circle(kOuterZoneRadius), PlayerController::kTag);
  zone.onEnter.AddListener(group, [&group](Collider&) { group.OnTriggerAppear(); });
  zone.onExit.AddListener(group, [&group](Collider&) { group.OnExitAppear(); });
  return zone;
}

ParticleSystem& AddEffect(SceneObject& object, const std::string& effect) {
  auto& particles = object.Add<ParticleSystem>(effect);
  particles.layer = Layer::Overlay;
  return particles;
}

// `sound` is captured as a bare pointer and used at unlocking, so callers must pass text that
// lives as long as the group, such as a literal.
void SetUpGroup(LandGroup& group, const MapObject& placed, const char* sound) {
  const LandOffer& offer = OfferOf(placed);
  group.id = placed.name;
  group.groupCloudData->pos = placed.position;
  group.coinRequire = offer.coins;
  group.listRequireItems = offer.items;
  group.canBuild = offer.quest.empty();
  group.particle = AddEffect(group.Object(), "confetti");
  group.onUnlock.AddListener(group, [sound] { PlaySound(sound); });
  group.onCoinsShort.AddListener(
      group, [] { LeadTo(FindCoins(PlayerController::Instance().Position())); });
  LeadToWhatIsShort(group, group.itemsShort, [&group] { return group.Lacking(); });

  AddInnerZone(group);
  TriggerCloud& outerZone = AddOuterZone(group);
  if (offer.quest.empty()) return;
  AddQuestReport(group.Object(), offer.quest);
  OnQuestReached(group.Object(), offer.quest, [&group, &outerZone] {
    group.SetupTut();
    // A player who already stands in the zone will not enter it again, so the appearance is
    // triggered by hand.
    if (outerZone.IsOccupied()) group.OnTriggerAppear();
  });
}

// Relies on BuildBridge for the children "repaired" and "broken" and for the particle system. On
// unlocking, the repaired look grows from 0.6 to full size, and OutBack carries it slightly past
// that before it settles.
void WireBridge(LandGroup& group, SceneObject& bridge) {
  SceneObject& repaired = bridge.Child("repaired");
  group.repairedBridge = repaired;
  group.unrepairedBridge = bridge.Child("broken");
  group.onUnlock.AddListener(bridge, [&bridge, &repaired] {
    repaired.SetScale(kBridgePopScale);
    TweenScale(repaired, 1, kBridgePopSeconds).SetEase(Ease::OutBack);
    bridge.Get<ParticleSystem>().Play();
  });
}

void WireBlock(LandGroup& group, SceneObject& block) {
  group.listBlock.emplace_back(block);
  // The dust outlasts the block, so it is the group's.
  SceneObject& spot = group.Object().AddChild("dust", block.Position() - group.Position());
  // The capture calls AddEffect once, during wiring, so the dust is ready before the unlocking. An
  // inactive block has nothing to shrink and gives its dust at once; otherwise the dust follows
  // after 0.5 + 0.45 = 0.95 seconds.
  group.onUnlock.AddListener(block, [&block, &dust = AddEffect(spot, "puff")] {
    if (!block.IsActive()) return dust.Play();
    TweenScale(block.Child("look"), 0, kBlockShrinkSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(kBlockShrinkDelay)
        .OnComplete(dust, [&dust] { dust.Play(); });
  });
}

/// The clouds part to both sides of the line from the group over its bridge.
void WireCloud(GroupCloud& group, Cloud& cloud, Vec2 inland) {
  const Vec2 away = cloud.Position() - group.Position();
  // This is `inland` turned a quarter clockwise. With inland (0, 1) the side is (1, 0); a cloud at
  // (3, 4) from the group has a dot product of 3 and drifts along (1, 0.5), scaled to a length of
  // 5. Its delay is 5 * 0.08 = 0.4 seconds. The limit of 1.5 takes over from a distance of 18.75.
  const Vec2 side{inland.y, -inland.x};
  const bool isOnThatSide = Dot(away, side) >= 0;
  cloud.drift = Normalized((isOnThatSide ? side : -side) + inland / 2.f) * kCloudDrift;
  cloud.delay = std::min(Length(away) * kPartingLag, kLongestLag);
  if (Length(away) < kPuffRange) cloud.particle = AddEffect(cloud.Object(), "puff");
  group.listCloud.emplace_back(cloud);
}

void AddOpeningView(LandGroup& group, Vec2 inland) {
  auto& view = group.Object().AddChild("view", inland * kViewDistance).Add<VirtualCamera>();
  view.width = kViewWidth;
  view.priority = kViewPriority;
  // The camera stays off until the unlocking, then takes part for 2.4 seconds and is switched off
  // again.
  view.SetEnabled(false);
  group.onUnlock.AddListener(view, [&view] {
    view.SetEnabled(true);
    DelayedCall(view, kViewSeconds, [&view] { view.SetEnabled(false); });
  });
}

void WireParts(WorldSite& world, LandGroup& group) {
  const MapObject* bridge = world.map.FindObject(group.id + "_bridge");
  // The bridge is looked up before the loop because the clouds need the direction, whatever order
  // the parts come in. Without a bridge, inland is straight up and there is no opening view.
  const Vec2 inland = bridge ? Normalized(bridge->position - group.Position()) : Vec2(0, 1);
  if (bridge) AddOpeningView(group, inland);
  for (const MapObject* part : world.Where("group", group.id)) {
    SceneObject& object = world.Object(part->name);
    if (part->type == "bridge") WireBridge(group, object);
    if (part->type == "block") WireBlock(group, object);
    if (part->type == "barrier") group.listBlock.emplace_back(object);
    if (part->type == "cloud") {
      // Clouds may belong only to a group built by BuildCloudGroup, as this asks for its
      // GroupCloud.
      WireCloud(group.Object().Get<GroupCloud>(), object.Get<Cloud>(), inland);
    }
  }
}

void WirePlots(WorldSite& world, LandGroup& group, const std::string& plots) {
  auto* ground = group.Object().Find<GroupGround>();
  // Commas on both ends make the search match whole names: in "1,12" the plot "2" is looked for as
  // ",2," and is not found. The list must therefore have no spaces around its commas.
  const std::string listed = fmt::format(",{},", plots);
  for (const MapObject& placed : world.map.objects) {
    const std::string plot = placed.properties.String("plot", "");
    if (plot.empty() || listed.find(fmt::format(",{},", plot)) == std::string::npos) continue;
    // Crops wait for their field.
    if (placed.type == "decor" || placed.properties.Has("field")) continue;
    SceneObject& object = world.Object(placed.name);
    if (auto* resource = object.Find<ValidateCanHarvest>()) {
      group.listvalidateMineral.emplace_back(resource);
    }
    // `ground` is null for other kinds of group, whose plots have nothing to switch on with the
    // ground. One object can go into both lists.
    if (ground && object.Find<IActiveWithGround>()) ground->activeWithGrounds.emplace_back(object);
  }
}

}  // namespace

// Searches in order of group name, so the first name wins if two groups share a quest. No match
// gives an empty result.
std::optional<Price> PriceOfLand(std::string_view quest) {
  for (const auto& [id, offer] : Content<LandContent>().groups) {
    if (offer.quest == quest) return Price{offer.coins, offer.items};
  }
  return std::nullopt;
}

void BuildCloudGroup(SceneObject& object, const MapObject& placed) {
  SetUpGroup(object.Add<GroupCloud>(), placed, "Land Opens");
}

void BuildGroundGroup(SceneObject& object, const MapObject& placed) {
  auto& group = object.Add<GroupGround>();
  SetUpGroup(group, placed, "Land Opens");
  // The plots' objects are not listed yet at this point; WirePlots adds them later, and the
  // listeners read the list when they run.
  group.onSetupLocked.AddListener(group, [&group] { group.DeactivateAll(); });
  group.onUnlock.AddListener(group, [&group] {
    group.ActiveAll();
    group.FirstActiveAll();
  });
}

void BuildBlockGroup(SceneObject& object, const MapObject& placed) {
  SetUpGroup(object.Add<BlockObj>(), placed, "Reward");
}

void BuildCloud(SceneObject& object, const MapObject& placed) {
  object.Add<SpriteRenderer>(placed.properties.String("sprite"), Layer::Air);
  object.Add<Cloud>();
}

void BuildBlock(SceneObject& object, const MapObject& placed) {
  AddSprite(object, "look", placed.properties.String("sprite"));
  object.Add<Collider>(Shape::Circle(kBlockRadius));
}

void BuildBridge(SceneObject& object, const MapObject& placed) {
  // The return type is spelled out because the lambda would otherwise deduce a value and not a
  // reference.
  const auto addLook = [&](std::string name, std::string_view property) -> SceneObject& {
    SpriteRenderer& look = AddSprite(object, std::move(name), placed.properties.String(property),
                                     {0, 0}, Layer::Ground);
    // Like other flat scenery it lies under zones and shadows.
    look.order = -1;
    return look.Object();
  };
  addLook("broken", "broken_sprite");
  addLook("repaired", "sprite").SetActive(false);
  // This effect is the one that WireBridge plays.
  AddEffect(object, "build");
}

void WireLand(WorldSite& world) {
  for (LandGroup* group : world.objects.FindAll<LandGroup>()) {
    // Each group needs an object on the map named after it with "_sign" added; the board's place
    // is given relative to the group.
    AddSignboard(*group, world.Placed(group->id + "_sign").position - group->Position());
    WireParts(world, *group);
    WirePlots(world, *group, world.Placed(group->id).properties.String("opens", ""));
  }
}

}  // namespace game
