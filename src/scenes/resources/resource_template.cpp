#include "scenes/resources/resource_template.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/trigger_relay.h"
#include "engine/render/particle_system.h"
#include "engine/render/tiled_map.h"
#include "engine/ui/canvas.h"
#include "player/player_controller.h"
#include "player/resources/crops.h"
#include "player/resources/deposits.h"
#include "player/resources/trees.h"
#include "scenes/resources/resource_content.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"

namespace game {
namespace {

constexpr Vec2 kBarSize{90, 30};
/// How far from what it blocks a worker stands.
constexpr Vec2 kWorkerGap{0.6f, -0.15f};

void AddLook(Mineral& mineral, const ResourceDefinition& definition) {
  SceneObject& look = mineral.Object().AddChild("look");
  look.Add<Animator>("resources/resource");
  mineral.scaleAnimObj = look;

  SceneObject& body = look.AddChild("body");
  mineral.anims = {body.Add<Animator>("resources/resource")};
  mineral.listObjSprite.resize(definition.stages.size());
  // The empty stage comes first, to lie behind a stage that is shown with it.
  for (std::size_t i = definition.stages.size(); i-- > 0;) {
    SceneObject& stage = AddSprite(body, fmt::format("stage_{}", i), definition.stages[i]).Object();
    stage.SetActive(i == 0);
    mineral.listObjSprite[i] = stage;
  }
  for (const std::string& effect : definition.particles) {
    auto& particles = mineral.Object().Add<ParticleSystem>(effect);
    particles.layer = Layer::Air;
    mineral.particles.emplace_back(particles);
  }
}

CanvasCount& AddRegrowthBar(SceneObject& parent, float height) {
  SceneObject& canvas = AddWorldCanvas(parent, "regrowth", {0, height}, kBarSize, Layer::Standing);
  canvas.SetActive(false);
  AddImage(canvas, "back", Placement::Stretched(), "Ui/bar_back");
  auto& count = canvas.Add<CanvasCount>();
  count.fill = AddImage(canvas, "fill", Placement::Stretched(Margins::All(5)), "Ui/bar_green");
  return count;
}

/// Round its foot, reaching farther behind it by `reachBehind`. What reaches behind it, a tree, is
/// also in reach wherever it is drawn over his feet, up to the top of its crown: there his body,
/// which reaches out past his feet as drawn, touches its drawing lowered by as much.
Shape ReachOf(const ResourceDefinition& definition) {
  constexpr int kCorners = 32;
  // The body's radius beyond the half depth of the feet and shadow, on foot and riding alike.
  constexpr float kBodyBeyondFeet = 0.12f;
  if (definition.reachBehind <= 0) return Shape::Circle(definition.reach);
  const Rect round = Rect::Around({0, 0}, Vec2(2 * definition.reach));
  const Shape foot = Shape::Ellipse(round, kCorners, definition.reachBehind);
  std::vector<Vec2> drawn = DrawnOutline(Sprites::Get(definition.stages.front())).points;
  for (Vec2& corner : drawn) corner.y -= kBodyBeyondFeet;
  return Shape::Union({foot.points, drawn});
}

TriggerRelay& AddReach(Mineral& mineral, const ResourceDefinition& definition) {
  return AddTrigger(mineral.Object(), ReachOf(definition), PlayerController::kReachTag);
}

/// What the player's figure, with what he holds, works where it covers it: a tree's trunk, as wide
/// as it blocks, and the drawing of anything else.
TriggerRelay& AddDrawnReach(Mineral& mineral, const ResourceDefinition& definition) {
  const bool isTree = definition.reachBehind > 0;
  Shape drawn = isTree ? Shape::Circle(definition.solid)
                       : DrawnOutline(Sprites::Get(definition.stages.front()));
  return AddTrigger(mineral.Object().AddChild("drawn_reach"), std::move(drawn),
                    PlayerController::kArmedFigureTag);
}

void Wire(MineralBig& mineral, const ResourceDefinition& definition) {
  mineral.tool = definition.tool;
  mineral.hpStage = definition.hpStage;
  mineral.hpStage2 = definition.hpStage2;
  if (definition.solid > 0) {
    mineral.obstacle = mineral.Object().AddChild("obstacle");
    mineral.obstacle->Add<Collider>(Shape::Circle(definition.solid));
  }
  // He has it in reach while he is in either, and leaves it when he has left both, or, when he
  // has turned to work it and so left both, once he works it no more.
  TriggerMineralBig& reach = AddReach(mineral, definition);
  TriggerRelay& drawn = AddDrawnReach(mineral, definition);
  const auto letGo = [&mineral, &reach, &drawn](Collider& player) {
    if (!reach.IsOccupied() && !drawn.IsOccupied()) mineral.OutHarvest(player);
  };
  for (auto [into, other] : {std::pair{&reach, &drawn}, std::pair{&drawn, &reach}}) {
    into->onEnter.AddListener(mineral, [&mineral, other](Collider& player) {
      if (!other->IsOccupied()) mineral.Harvest(player);
    });
    into->onExit.AddListener(mineral, [&mineral, letGo](Collider& player) {
      PlayerController& hero = PlayerController::Of(player);
      if (!hero.IsWorking(mineral)) {
        letGo(player);
        return;
      }
      hero.HoldWhileWorking(mineral, {mineral, [letGo, &player] { letGo(player); }});
    });
  }
}

void Wire(MineralSmall& mineral, const ResourceDefinition& definition) {
  // Once a frame while he is in either.
  TriggerMineralSmall& reach = AddReach(mineral, definition);
  TriggerRelay& drawn = AddDrawnReach(mineral, definition);
  reach.onStay.AddListener(mineral, [&mineral](Collider& player) { mineral.Harvest(player); });
  drawn.onStay.AddListener(mineral, [&mineral, &reach](Collider& player) {
    if (!reach.IsOccupied()) mineral.Harvest(player);
  });
}

template <class Kind>
Mineral& AddKind(SceneObject& object, const ResourceDefinition& definition) {
  Kind& mineral = object.Add<Kind>();
  Wire(mineral, definition);
  return mineral;
}

using KindAdder = Mineral& (*)(SceneObject&, const ResourceDefinition&);

const std::map<std::string_view, KindAdder> kKinds{
    {"tree", AddKind<Tree>},     {"red_tree", AddKind<RedTree>}, {"rock", AddKind<Rock>},
    {"iron", AddKind<Iron>},     {"gold", AddKind<Gold>},        {"salt", AddKind<Salt>},
    {"hole", AddKind<Hole>},     {"wheat", AddKind<Wheat>},      {"apple", AddKind<Apple>},
    {"tomato", AddKind<Tomato>}, {"potato", AddKind<Potato>},    {"carrot", AddKind<Carrot>},
};

}  // namespace

Mineral& AddResource(SceneObject& object, std::string_view type) {
  const ResourceDefinition& definition = Content<ResourceContent>().types.at(std::string(type));
  Mineral& mineral = kKinds.at(type)(object, definition);
  mineral.id = object.name;
  mineral.maxHp = definition.maxHp;
  mineral.maxValue = definition.maxValue;
  mineral.animationType = definition.animation;
  mineral.onlyForPlayer = definition.onlyForPlayer;
  mineral.mineralData->pos = object.Position();
  mineral.mineralData->hp = definition.maxHp;
  mineral.aiPos = object.AddChild("work_spot", kWorkerGap + Vec2(definition.solid, 0));
  mineral.audioSource = object.Add<AudioSource>();
  AddLook(mineral, definition);
  if (definition.bar > 0)
    mineral.canvasCount = AddRegrowthBar(*mineral.scaleAnimObj, definition.bar);
  object.Add<ValidateCanHarvest>();
  return mineral;
}

void BuildResource(SceneObject& object, const MapObject& placed) {
  const std::vector<std::string>& openPlots = Content<ResourceContent>().openPlots;
  AddResource(object, placed.type).isAppear =
      std::ranges::count(openPlots, placed.properties.String("plot")) > 0;
}

}  // namespace game
