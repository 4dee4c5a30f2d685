// A building turns pale only while the player is behind it, where it hides him.

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/player_controller.h"
#include "support/game_test.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace game {
namespace {

class FaderTest : public GameTest {
 protected:
  // Asks the physics directly with a circle of the player's own body radius, so the player need
  // not be moved and no frame has to pass.
  static bool Fades(Vec2 feet, const Collider& fader) {
    const float body = PlayerController::Instance().Object().Get<Collider>().GetShape().radius;
    const std::vector<Collider*> touched = Physics::OverlapCircle(feet, body);
    return std::ranges::count(touched, &fader) > 0;
  }
};

TEST_F(FaderTest, ABuildingFadesBehindItAndNotAboveOrBesideIt) {
  StartWithEverythingOpen();
  FinishEveryBuilding();
  int faded = 0;
  for (Building* building : World().buildings.All()) {
    // Buildings without such a zone are skipped; the count at the end keeps the test from passing
    // on an empty loop.
    SceneObject* zone = building->buildObj->FindChild("fader");
    if (!zone) continue;
    ++faded;
    const Collider& fader = zone->Get<Collider>();
    const Rect drawn = Drawn(*building);
    const float middle = drawn.Centre().x;
    const float behind = building->Position().y + 1.5f;
    EXPECT_TRUE(Fades({middle, behind}, fader)) << building->id << " does not fade behind";
    // These feet are still inside the picture, but the figure rises above the roof, so the zone
    // has to stop lower.
    EXPECT_FALSE(Fades({middle, drawn.max.y - 0.5f}, fader))
        << building->id << " fades with the player above its roof";
    // The body reaches back over the picture's edge from here, so the zone must be narrower than
    // the drawing by the body's radius less 0.1.
    EXPECT_FALSE(Fades({drawn.max.x + 0.1f, behind}, fader))
        << building->id << " fades with the player beside it";
    EXPECT_FALSE(Fades({drawn.min.x - 0.1f, behind}, fader))
        << building->id << " fades with the player beside it";
    EXPECT_FALSE(Fades({middle, building->Position().y - 0.5f}, fader))
        << building->id << " fades with the player in front";
  }
  EXPECT_GE(faded, 10);
}

}  // namespace
}  // namespace game
