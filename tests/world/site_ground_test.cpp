// A site stops the player only where it draws something that stands; the ground of the building
// is solid from the moment that the building stands.

#include <gmock/gmock.h>

#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/player_controller.h"
#include "scenes/buildings/building_template.h"
#include "support/game_test.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::Not;

/// Clear of the edge of a drawing.
constexpr float kMargin = 0.05f;
/// Behind what stands on a site, where the building's walls will stand.
constexpr float kBehind = 1.5f;

class SiteGroundTest : public GameTest {
 protected:
  static const Skeleton& SiteRig(const Building& building) {
    return *building.unbuildObj->Child("rig").Get<MecanimAnimationController>().skeleton;
  }

  /// The solids of `building` that a body at `feet` would touch.
  static std::vector<std::string> TouchedAt(const Building& building, Vec2 feet) {
    std::vector<std::string> touched;
    for (const Collider* collider : Physics::OverlapCircle(feet, Body())) {
      if (collider->IsTrigger() || collider->Object().FindInParents<Building>() != &building) {
        continue;
      }
      touched.push_back(collider->Object().Path());
    }
    return touched;
  }

  static std::vector<Building*> Sites() {
    std::vector<Building*> sites;
    for (Building* building : World().buildings.All()) {
      if (building->anim && !building->IsBuilt()) sites.push_back(building);
    }
    return sites;
  }
};

TEST_F(SiteGroundTest, ASiteStopsThePlayerOnlyAtWhatItDrawsStanding) {
  StartWithEverythingOpen();
  ASSERT_THAT(Sites(), Not(IsEmpty()));
  for (const Building* site : Sites()) {
    SCOPED_TRACE(site->id);
    const Skeleton& rig = SiteRig(*site);
    const Rect drawn = rig.RestBounds();
    const float beside = Body() + kMargin;
    // Beside the drawing, level with its foot, and on the open ground behind what stands on it.
    for (const Vec2 free :
         {Vec2{drawn.min.x - beside, 0}, Vec2{drawn.max.x + beside, 0}, Vec2{0, kBehind}}) {
      EXPECT_THAT(TouchedAt(*site, rig.Position() + free), IsEmpty())
          << fmt::format("at ({:.2f}, {:.2f})", free.x, free.y);
    }
    // The easel with the plan stands in the way.
    const Rect easel = rig.RestBoundsOf("plan").value();
    EXPECT_THAT(TouchedAt(*site, rig.Position() + Vec2{easel.Centre().x, easel.min.y}),
                Not(IsEmpty()));
  }
}

TEST_F(SiteGroundTest, ABuildingThatComesUpWhereThePlayerStandsMovesHimOffItsGround) {
  StartWithEverythingOpen();
  Building& market = *World().buildings.Find("market");
  ASSERT_FALSE(market.IsBuilt());
  const float beside = Body() + kMargin;
  const Vec2 place = market.Position() + Vec2{SiteRig(market).RestBounds().max.x + beside, 0};
  PlayerController::Instance().Object().SetPosition(place);
  session.Wait(1);
  ASSERT_LT(Distance(playtest::PlayerPosition(), place), kMargin) << "the site pushed him away";

  market.buildingData->listItemRequire = market.listRequireItems;
  market.CheckIfEnough();
  session.Step();
  EXPECT_THAT(TouchedAt(market, playtest::PlayerPosition()), IsEmpty());
  EXPECT_LT(Distance(playtest::PlayerPosition(), market.Position() + kDoorstep), kMargin);
  EXPECT_THAT(TouchedAt(market, place), Not(IsEmpty()));
}

}  // namespace
}  // namespace game
