#include "scenes/ads/station_templates.h"

#include "ads/stations/ads_cart.h"
#include "ads/stations/offer_stations.h"
#include "core/ui/hud_cover.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/assets.h"
#include "engine/physics/trigger_relay.h"
#include "engine/render/particle_system.h"
#include "engine/render/tiled_map.h"
#include "engine/ui/canvas.h"
#include "player/player_controller.h"
#include "scenes/ads/advert_buttons.h"
#include "scenes/quests/quest_bindings.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"
#include "world/buildings/item_require.h"

namespace game {
namespace {

constexpr Vec2 kFoot{0, 0.2f};
constexpr float kSolidRadius = 0.55f;
/// Over the middle of a cart, the card that says what it gives, under where its button comes.
constexpr Vec2 kLoadTag{0, 2.3f};

struct StationInfo {
  std::string rig;
  /// The sprite of the bare stand.
  std::string stand;
  /// Reaching it opens the station.
  std::string quest;
  /// A cart's load, and the quest that counts it.
  ItemsData load;
  std::string countedBy;
  /// A mount station's ride, and the rig of the pet that waits there.
  MountData mount;
  std::string pet;

  void Describe(Fields& field) {
    field.Required("rig", rig);
    field.Required("stand", stand);
    field.Required("quest", quest);
    field("load", load);
    field("countedBy", countedBy);
    field("mount", mount);
    field("pet", pet);
  }
};

/// By the names of the map's objects.
struct Stations {
  static constexpr const char* kAddress = "data/stations.json";

  std::map<std::string, StationInfo> stations;

  void Describe(Fields& field) { field.Required("stations", stations); }
};

const StationInfo& InfoOf(const MapObject& placed) {
  const auto& stations = Content<Stations>().stations;
  const auto match = stations.find(placed.name);
  if (match == stations.end()) placed.properties.Fail("name", "not in data/stations.json");
  return match->second;
}

SceneObject& AddHiddenChild(SceneObject& parent, std::string name, Vec2 offset = {0, 0}) {
  SceneObject& child = parent.AddChild(std::move(name), offset);
  child.SetActive(false);
  return child;
}

/// A small card with an icon and a few characters, which are its children "icon" and "text".
SceneObject& AddTag(SceneObject& parent, Vec2 offset, std::string_view icon) {
  SceneObject& canvas = AddWorldCanvas(parent, "tag", offset, {210, 84});
  canvas.Add<Image>("Ui/bubble");
  AddIcon(canvas, "icon", Placement::Docked(anchor::kLeft, {16, 0}, {56, 56}), icon);
  AddLabel(canvas, "text", Placement::Stretched({74, 8, 14, 8}), theme::kBody);
  return canvas;
}

/// The slots of a station's rig that float over what stands on the ground.
const std::vector<std::string_view> kOverStand{"rays", "prize", "badge"};

/// What the station stands on the ground as drawn at rest, in its units, with what `beside` draws
/// standing with it.
Shape DrawnStand(const AdvertStation& station, const Skeleton* beside = nullptr) {
  std::vector<std::vector<Vec2>> outlines = station.anim->skeleton->RestOutlines(kOverStand);
  if (beside) {
    const Vec2 offset = beside->Object().Position() - station.Object().Position();
    for (std::vector<Vec2> outline : beside->RestOutlines()) {
      for (Vec2& corner : outline) corner += offset;
      outlines.push_back(std::move(outline));
    }
  }
  return Shape::Union(outlines);
}

/// Keeps `card` off the screen while `station` is.
void TellOf(KeepClearOfHud& card, const AdvertStation& station) {
  card.tellsOf = [&station] {
    const Skeleton& rig = *station.anim->skeleton;
    return rig.Object().World().Apply(rig.RestBounds());
  };
}

void FillStation(AdvertStation& station, const StationInfo& info) {
  SceneObject& object = station.Object();
  object.AddChild("obstacle").Add<Collider>(Shape::Circle(kSolidRadius, kFoot));

  SceneObject& look = object.AddChild("look");
  station.scaleAnimObj = look;
  station.emptyObj = AddSprite(look, "stand", info.stand).Object();
  station.restObj = AddHiddenChild(look, "rest");
  SceneObject& countdown = station.restObj->AddChild("countdown", {0, -0.6f});
  SceneObject& tag = AddTag(countdown, {0, 0}, "Ui/icon_clock");
  station.timetxt = tag.Child("text").Get<Label>();
  // The station may stand before a neighbour's sign, which it would otherwise hide.
  auto& clear = countdown.Add<KeepClearOfHud>();
  clear.frame = RectTransform::Of(tag);
  clear.slidesOffOthers = true;
  TellOf(clear, station);
  station.appearanceObj = AddHiddenChild(look, "prize");
  station.anim = AddRig(*station.appearanceObj, "rig", info.rig);
  station.glowParticle = AddHiddenChild(look, "glow", {0, 1.3f});
  station.glowParticle->Add<ParticleSystem>("sparkle", true);

  OnQuestReached(object, info.quest, [&station] { station.SetupTut(); });
}

/// Where the station senses the player: `shape`, which senses what is tagged `tag`.
void AddStationZone(AdvertStation& station, const Shape& shape, const char* tag) {
  station.triggerObj = AddHiddenChild(station.Object(), "zone");
  TriggerRelay& zone = AddTrigger(*station.triggerObj, shape, tag);
  zone.onEnter.AddListener(station, [&station](Collider&) { station.OnTriggerAppear(); });
  zone.onExit.AddListener(station, [&station](Collider&) { station.OnExitAppear(); });
}

/// An offer that opens once the player stops with his figure over the station, or what stands with
/// it, as a player sees the two.
void AddOfferZone(AdvertStation& station, const Skeleton* beside = nullptr) {
  AddStationZone(station, DrawnStand(station, beside), PlayerController::kFigureTag);
}

void FillOfferStation(AdvertStation& station, const StationInfo& info) {
  FillStation(station, info);
  AddOfferZone(station);
}

}  // namespace

void BuildCartStation(SceneObject& object, const MapObject& placed) {
  const StationInfo& info = InfoOf(placed);
  auto& cart = object.Add<AdsCart>();
  FillStation(cart, info);
  // Its button comes as soon as the player's figure covers the cart, as a player sees the two.
  AddStationZone(cart, DrawnStand(cart), PlayerController::kFigureTag);
  cart.itemsData = info.load;
  if (!info.countedBy.empty()) AddQuestCount(object, info.countedBy);

  SceneObject& load = cart.appearanceObj->AddChild("load", kLoadTag);
  SceneObject& tag = AddTag(load, {0, 0}, "");
  // The cart may stand beside the carried items or below the bag's count, which would hide it,
  // and then before a neighbour's board.
  auto& clear = load.Add<KeepClearOfHud>();
  clear.frame = RectTransform::Of(tag);
  clear.slidesOffOthers = true;
  TellOf(clear, cart);
  cart.itemRequire = tag.Add<itemRequire>();
  cart.itemRequire->image = tag.Child("icon").Get<Image>();
  cart.itemRequire->txt = tag.Child("text").Get<Label>();

  OnclickObj& button = AddWorldAdvertButton(object, "button", {0, 3.6f});
  button.onclick.AddListener(cart, [&cart] { cart.OnClickBtn(); });
  cart.btnAds = button.Object();
  cart.btnAds->SetActive(false);
}

void BuildAxeStation(SceneObject& object, const MapObject& placed) {
  FillOfferStation(object.Add<AdsAxe>(), InfoOf(placed));
}

void BuildPickaxeStation(SceneObject& object, const MapObject& placed) {
  FillOfferStation(object.Add<AdsPickaxe>(), InfoOf(placed));
}

void BuildScytheStation(SceneObject& object, const MapObject& placed) {
  FillOfferStation(object.Add<AdsScythe>(), InfoOf(placed));
}

void BuildMountStation(SceneObject& object, const MapObject& placed) {
  const StationInfo& info = InfoOf(placed);
  auto& station = object.Add<AdsMount>();
  FillStation(station, info);
  station.mountData = info.mount;
  SceneObject& pet = station.appearanceObj->AddChild("pet", {0, -0.1f});
  AddAnimatedSkeleton(pet, info.pet);
  AddOfferZone(station, &pet.Get<Skeleton>());
}

}  // namespace game
