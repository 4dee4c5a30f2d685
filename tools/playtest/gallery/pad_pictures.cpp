// The hero standing on each pad as a hurried player would: at its end, his figure only just over
// it.

#include "ads/max_ads_controller.h"
#include "core/save/data_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/trigger_relay.h"
#include "player/player_controller.h"
#include "playtest/gallery/gallery.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace playtest {
namespace {

/// How far the shadow reaches onto the pad, give or take how near the hero stops.
constexpr float kOnThePad = 0.15f;
constexpr float kStopWithin = 0.08f;
/// He walks up from the front, and stops there, as a player would.
constexpr Vec2 kRunUp{0, 1.5f};
/// No zone of a pad is larger than this; the zones that show buttons are.
constexpr Vec2 kPadSize{2.2f, 1.5f};
/// Long enough for a delivery or two to be seen.
constexpr double kStandingSeconds = 2.5;

/// Holds off the adverts that deliveries call up for as long as the pads are pictured, as the pause
/// after a rewarded advert does; that pause alone runs out before they are all done.
struct AdvertPause final : Component {
  void Update() override { Ads().isDelayingAfterRW = true; }
};

std::vector<const SceneObject*> PadZones(const Building& building) {
  std::vector<const SceneObject*> zones;
  for (const TriggerRelay* relay : building.Object().FindAll<TriggerRelay>()) {
    const Collider* zone = relay->Object().Find<Collider>();
    if (!relay->Object().IsActive() || !zone || !zone->IsEnabled()) continue;
    const Vec2 size = zone->Bounds().Size();
    if (size.x <= kPadSize.x && size.y <= kPadSize.y) zones.push_back(&relay->Object());
  }
  return zones;
}

/// Walks the hero onto the left end of the pad of `zone` and takes the picture with the HUD.
void ShootOnPad(Gallery& gallery, const SceneObject& zone, const std::string& name) {
  PlayerController& player = PlayerController::Instance();
  const Rect pad = zone.Get<Collider>().Bounds();
  const float feet = player.figure->Bounds().Size().x / 2;
  const Vec2 spot{pad.min.x - feet + kOnThePad, pad.Centre().y};
  player.Object().SetPosition(spot - kRunUp);
  gallery.session.Wait(0.2);
  // Set down still with his head over a door, he is answered as if he had stopped there; the
  // walk up is what is pictured.
  gallery.CloseWindows();
  if (!gallery.finger.TryWalkTo(spot, kStopWithin)) throw Stuck("no way onto " + zone.Path());
  gallery.session.Wait(kStandingSeconds);
  gallery.Shoot(name);
  gallery.CloseWindows();
  // Off the pad first and then away, as a walk would: a building that sees the player leave its
  // surroundings while he is still on its pad keeps its board up.
  player.Object().SetPosition({pad.Centre().x, pad.min.y - kPadSize.y});
  gallery.session.Step();
  player.Object().SetPosition({pad.Centre().x, pad.min.y - 2 * kPadSize.y});
  gallery.session.Wait(1);
}

void ShootPads(Gallery& gallery) {
  gallery.Begin({"quest q_b_ship_lv2", "coins 400", "land land_rocks", "land land_farm",
                 "land land_red_forest", "land land_ores", "item Wood 90", "item Rock 90",
                 "item Plank 40", "item StoneBrick 40"});
  gallery.session.Wait(8);
  gallery.CloseWindows();
  // The ride that the forge offers, and an advert after a payment, would stand in front.
  Saved().isTriggerMount = true;
  Scenes::Active().AddChild("AdvertPause").Add<AdvertPause>();
  for (Building* building : World().buildings.All()) {
    building->SetupBuilding();
    for (const SceneObject* zone : PadZones(*building)) {
      ShootOnPad(gallery, *zone, fmt::format("pad_{}_site", building->id));
    }
  }
  for (Building* building : World().buildings.All()) {
    building->buildingData->listItemRequire = building->listRequireItems;
    building->CheckIfEnough();
  }
  gallery.session.Wait(3);
  for (Building* building : World().buildings.All()) {
    for (const SceneObject* zone : PadZones(*building)) {
      ShootOnPad(gallery, *zone, fmt::format("pad_{}_{}", building->id, zone->name));
    }
  }
}

const Gallery::Set kPads("pads", ShootPads);

}  // namespace
}  // namespace playtest
