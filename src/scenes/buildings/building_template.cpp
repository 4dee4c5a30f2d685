#include "scenes/buildings/building_template.h"

#include <map>

#include "core/ui/hud_cover.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/render/particle_system.h"
#include "player/player_controller.h"
#include "scenes/buildings/building_content.h"
#include "scenes/buildings/cost_board.h"
#include "scenes/quests/guide.h"
#include "scenes/quests/quest_bindings.h"
#include "scenes/theme/world_widgets.h"
#include "world/buildings/building_parts.h"

namespace game {
namespace {

/// The ground before and beside the walls on which barrels, piles and, from the higher levels on,
/// planters and a lamp post stand. A building is drawn as one, by the foot of its front wall, so
/// the player is kept off this ground: there he would be drawn over what stands in front of him.
constexpr Rect kFront{{-2.3f, -0.3f}, {2.3f, 0}};
/// What stands up from the ground of each kind of site in the site rig, and so stops the player:
/// the feet of the frame's posts, the stacked blocks and stakes, the rock of a mine. In the art's
/// pixels from the site's foot, downwards as in the art; the rest of the ground is walked over.
struct Upright {
  Vec2 centre{0, 0};
  Vec2 size{0, 0};

  void Describe(Fields& field) {
    field.Required("centre", centre);
    field.Required("size", size);
    field.Check(size.x > 0 && size.y > 0, "an upright has no size");
  }
};

struct SiteContent {
  static constexpr const char* kAddress = "data/sites.json";

  /// By the sprite of the site's ground.
  std::map<std::string, std::vector<Upright>, std::less<>> uprights;

  void Describe(Fields& field) { field.Required("uprights", uprights); }
};

/// The props of a site, the easel with the plan and the pile, stand on the foot of their
/// drawing, within this much of its sides and this deep.
constexpr float kPropInset = 0.15f;
constexpr float kPropDepth = 0.3f;
constexpr Vec2 kButtonPlace{1.9f, 1.0f};
/// Of the button, which is 1.3 units tall.
constexpr float kButtonTop = kButtonPlace.y + 0.65f;
/// How far a board may slide sideways out from under the HUD or in from the edge of the screen:
/// still over the middle of the walls, and short of the pads of a building beside.
constexpr float kBoardSideways = 1;
constexpr Vec2 kBubblePlace{0, 2};
constexpr Vec2 kEffectPlace{0, 1};

/// The name of a site's zone over its drawing, under the site.
constexpr const char* kFrameZone = "frame_zone";

/// The zones on which the player pays for a building: its pad and, while a site stands, its frame.
std::vector<const TriggerRelay*> PayZones(Building& building) {
  std::vector<const TriggerRelay*> zones{building.triggerObj->Find<TriggerRelay>()};
  if (const SceneObject* frame = building.unbuildObj->FindChild(kFrameZone)) {
    zones.push_back(frame->Find<TriggerRelay>());
  }
  return zones;
}

/// Whether the player is on one of the building's pay zones other than `zone`.
bool IsOnAnotherZone(Building& building, const TriggerRelay& zone) {
  const std::vector<const TriggerRelay*> zones = PayZones(building);
  return std::ranges::any_of(
      zones, [&zone](const TriggerRelay* other) { return other != &zone && other->IsOccupied(); });
}

/// Hands the building the player's coming onto `zone`, one of its pay zones, while its pad is open,
/// and his leaving it: the pad and the frame take him as one, from the first that he covers until
/// he covers neither.
void JoinPayZones(Building& building, TriggerRelay& zone) {
  zone.onEnter.AddListener(building, [&building](Collider& other) {
    if (building.triggerObj->IsActive() && !building.isPlayerEnter) building.OnPlayerEnter(other);
  });
  zone.onExit.AddListener(building, [&building, &zone](Collider& other) {
    if (building.isPlayerEnter && !IsOnAnotherZone(building, zone)) building.OnPlayerExit(other);
  });
}

void AddZones(Building& building, const SiteLayout& layout) {
  SceneObject& object = building.Object();
  TriggerAppear& appear =
      AddTrigger(object.AddChild("appear_zone"), layout.appearZone, PlayerController::kTag);
  appear.onEnter.AddListener(building, [&building](Collider&) { building.OnTriggerAppear(); });
  appear.onExit.AddListener(building, [&building](Collider&) { building.OnExitAppear(); });

  OntriggerBuilding& build = AddZone(object, "build_zone", "build", layout.buildZone);
  building.triggerObj = build.Object();
  building.triggerObj->SetActive(false);
  JoinPayZones(building, build);
}

void AddCost(Building& building, const BuildingInfo& info, Vec2 place) {
  building.listRequireItems = info.cost;
  RequireContainer& board = AddCostBoard(building.Object(), "cost", place);
  KeepOverBuilding(*board.gridNormal, place.y);
  board.gridNormal->Get<KeepClearOfHud>().isStoodAt = [&building] {
    return building.isPlayerEnter;
  };
  board.SetupRequireContainer(info.cost, {});
  building.requireContainer = board.Object();
  building.uiRequires = board.listItemRequire;
}

/// The pad, which sparkles until the player has come by.
void AddOffer(Building& building, Vec2 place) {
  SceneObject& offer = building.unbuildObj->AddChild("offer", place);
  offer.SetActive(false);
  building.appearObj = offer;
  AddPad(offer, "build");
  building.circleUnlock = offer.AddChild("marker");
  building.circleUnlock->AddChild("sparkle").Add<ParticleSystem>("sparkle", true);
}

std::string PadSprite(std::string_view kind) { return fmt::format("Buildings/zone_{}", kind); }

/// The pad as drawn: it senses the player's figure, so it acts while any of him covers it.
Shape PadZone(std::string_view kind) { return DrawnOutline(Sprites::Get(PadSprite(kind))); }

/// What of a building's drawing is not of its walls and roof: the cart beside the factories, and
/// the flagpole over the mission house.
const std::vector<std::string_view> kNotOfTheWalls{"cart", "pole", "flag"};
/// How far the drawing is lowered where it stands above the foot: the round of the player's body
/// reaches 0.2 farther past his feet than his shadow does below them, and half of that lets his
/// shadow meet the drawing from straight behind without reaching into a roof's slope from aslant.
constexpr float kBodyPastShadow = 0.1f;

/// The ground before the walls and all that the walls and roof cover as drawn. The picture stands
/// for the building's depth as well as its height, so a player who comes from behind or beside it
/// stops where his shadow meets the drawing, in sight of the way round; had he walked on into it,
/// he would be drawn over the building, his way down seemingly clear and yet barred.
Shape FootprintShape(const Skeleton& rig, const SceneObject& footprint) {
  std::vector<Vec2> corners{
      kFront.min, {kFront.max.x, kFront.min.y}, kFront.max, {kFront.min.x, kFront.max.y}};
  const Affine toFootprint = footprint.World().Inverse() * rig.Object().World();
  for (const std::vector<Vec2>& outline : rig.RestOutlines(kNotOfTheWalls)) {
    for (const Vec2 drawn : outline) {
      const Vec2 corner = toFootprint.Apply(drawn);
      corners.emplace_back(corner.x,
                           corner.y > 0 ? std::max(0.f, corner.y - kBodyPastShadow) : corner.y);
    }
  }
  return Shape::Hull(std::move(corners));
}

/// The rectangles of what stands up on a site, as drawn, in the site's units.
std::vector<Rect> UprightsOf(const Skeleton& rig) {
  std::vector<Rect> uprights;
  const auto& kinds = Content<SiteContent>().uprights;
  const auto ground = kinds.find(rig.SpriteOf("ground"));
  if (ground != kinds.end()) {
    for (const Upright& upright : ground->second) {
      const Vec2 centre = Vec2(upright.centre.x, -upright.centre.y) / kArtPixelsPerUnit;
      uprights.push_back(Rect::Around(centre, upright.size / kArtPixelsPerUnit));
    }
  }
  for (const char* prop : {"plan", "pile"}) {
    const std::optional<Rect> drawn = rig.RestBoundsOf(prop);
    if (!drawn) continue;
    uprights.push_back({{drawn->min.x + kPropInset, drawn->min.y},
                        {drawn->max.x - kPropInset, drawn->min.y + kPropDepth}});
  }
  return uprights;
}

/// The corners of `boxes`.
std::vector<Vec2> CornersOf(const std::vector<Rect>& boxes) {
  std::vector<Vec2> corners;
  for (const Rect& box : boxes) {
    corners.insert(corners.end(),
                   {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}});
  }
  return corners;
}

/// A site stands in the way only within the outline of what it draws standing: the posts, blocks
/// or rock of its ground, and its props. Between them the player would be caught in nooks that
/// are narrower than he is.
void AddUprights(SceneObject& site, const Skeleton& rig) {
  const std::vector<Rect> uprights = UprightsOf(rig);
  if (uprights.empty()) return;
  site.AddChild("standing").Add<Collider>(Shape::Hull(CornersOf(uprights)));
}

/// The site as drawn at rest, in the units of `zone`.
Shape DrawnSite(const Skeleton& rig, const SceneObject& zone) {
  const Affine toZone = zone.World().Inverse() * rig.Object().World();
  std::vector<std::vector<Vec2>> outlines = rig.RestOutlines();
  for (std::vector<Vec2>& outline : outlines) {
    for (Vec2& corner : outline) corner = toZone.Apply(corner);
  }
  return Shape::Union(outlines);
}

/// A site takes payment from a player whose figure covers any of its drawing, as its pad does: one
/// who comes from behind is stopped by the frame before he can see the way round to the pad, and
/// stands over the frame.
void AddFrameZone(Building& building, const Skeleton& rig) {
  SceneObject& frame = building.unbuildObj->AddChild(kFrameZone);
  JoinPayZones(building, AddTrigger(frame, DrawnSite(rig, frame), PlayerController::kFigureTag));
}

void AddLooks(Building& building) {
  SceneObject& looks = building.Object().AddChild("looks");
  looks.Add<Animator>("buildings/motion");
  building.scaleAnimObj = looks;
  building.unbuildObj = looks.AddChild("site");
  building.buildObj = looks.AddChild("built");
  building.buildObj->SetActive(false);
  building.particle =
      building.Object().AddChild("effect", kEffectPlace).Add<ParticleSystem>("build");
  building.particle->layer = Layer::Air;
}

void AddQuests(Building& building, const BuildingInfo& info) {
  SceneObject& object = building.Object();
  if (!info.quest.empty()) building.checkQuest = AddQuestReport(object, info.quest);
  OnQuestReached(object, info.opensWith.empty() ? info.quest : info.opensWith,
                 [&building] { building.SetupTut(); });
}

void AddBody(Building& building, const std::string& type) {
  Skeleton& site = *AddRig(*building.unbuildObj, "rig", "buildings/site").skeleton;
  site.SetSkins({type});
  AddUprights(*building.unbuildObj, site);
  AddFrameZone(building, site);
  SceneObject& house = building.buildObj->AddChild("house");
  house.Add<Animator>("buildings/motion");
  building.animInOutBuilding = house.Add<AnimInOutBuilding>();
  building.anim = AddRig(house, "rig", "buildings/" + type);
  building.anim->Object().Add<BuildingAnimEvent>();
  building.footprint = building.Object().AddChild("footprint");
  building.footprint->Add<Collider>(FootprintShape(*building.anim->skeleton, *building.footprint));
  // Onto the pad on which the building was finished.
  building.footprint->Add<Footprint>().wayOut = kDoorstep;
}

/// A hand points at the button from the moment that the quest is reached until it is complete, or
/// until the button is tapped.
void AddHand(Building& building, const std::string& quest) {
  SceneObject& object = building.Object();
  const Ref<SceneObject> hand = AddWorldButtonHand(*building.btnOpenPopup);
  const auto show = [hand] { SetActive(hand, true); };
  const auto hide = [hand] { SetActive(hand, false); };
  OnQuestReached(object, quest, show).onSetupComplete.AddListener(object, hide);
  building.btnOpenPopup->Get<OnclickObj>().onclick.AddListener(object, hide);
}

}  // namespace

void KeepOverBuilding(SceneObject& card, float height) {
  card.Get<KeepClearOfHud>().room = {kBoardSideways, height - kButtonTop};
}

TriggerRelay& AddZone(SceneObject& parent, std::string name, std::string_view kind, Vec2 offset) {
  return AddTrigger(parent.AddChild(std::move(name), offset), PadZone(kind),
                    PlayerController::kFigureTag);
}

SceneObject& AddPad(SceneObject& parent, std::string_view kind, Vec2 offset) {
  SceneObject& pad =
      AddSprite(parent, fmt::format("{}_pad", kind), PadSprite(kind), offset, Layer::Ground)
          .Object();
  pad.Add<GroundMark>();
  return pad;
}

void AddConstruction(Building& building, const std::string& id, const SiteLayout& layout) {
  const BuildingInfo& info = BuildingInfoOf(id);
  building.id = id;
  building.buildingData->pos = building.Position();
  AddLooks(building);
  AddOffer(building, layout.buildZone);
  AddZones(building, layout);
  AddCost(building, info, layout.board);
  AddQuests(building, info);
  LeadToWhatIsShort(building, building.itemsShort, [&building] { return building.Lacking(); });
}

void AddHouse(Building& building, const MapObject& place, std::string_view icon) {
  AddConstruction(building, place.name);
  AddBody(building, place.type);

  SceneObject& object = building.Object();
  OnclickObj& button = AddWorldButton(object, "button", kButtonPlace, icon, "Ui/button_blue");
  button.onclick.AddListener(building, [&building] { building.UpgradeBtn(); });
  building.btnOpenPopup = button.Object();
  building.btnOpenPopup->SetActive(false);

  const BuildingInfo& info = BuildingInfoOf(place.name);
  if (!info.handQuest.empty()) AddHand(building, info.handQuest);
  if (!info.skinLevels.empty()) object.Add<ChangeSkinBuilding>().levelsChange = info.skinLevels;
  if (!info.bubble.empty()) {
    building.bubbleText = AddBubble(object, kBubblePlace);
    building.bubbleText->SetTerm(info.bubble);
  }
}

}  // namespace game
