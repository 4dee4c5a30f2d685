// A building is drawn as one by the foot of its front wall, so the player must never stand among
// what it draws before that wall: he would be drawn over a barrel that stands in front of him.

#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/player_controller.h"
#include "support/game_test.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace game {
namespace {

constexpr float kStep = 0.1f;

class BuildingFrontTest : public GameTest {
 protected:
  /// The places before the wall of `rig`, as it is dressed now, where the player's feet may be.
  /// The corners of the drawing's box are left out, as round shapes leave them empty.
  static std::vector<Vec2> StandingRoomBefore(const Skeleton& rig) {
    const float body = Body();
    const Rect drawn = rig.RestBounds();
    const Rect rounding = drawn.Grown(-body);
    std::vector<Vec2> room;
    for (float x = drawn.min.x; x <= drawn.max.x; x += kStep) {
      for (float y = drawn.min.y; y < 0; y += kStep) {
        const Vec2 nearest{std::clamp(x, rounding.min.x, rounding.max.x),
                           std::clamp(y, rounding.min.y, rounding.max.y)};
        if (Distance(nearest, {x, y}) > body) continue;
        const Vec2 feet = rig.Position() + Vec2{x, y};
        if (!Physics::IsBlocked(feet, body)) room.push_back(feet);
      }
    }
    return room;
  }

  void ExpectNoRoomBeforeTheWalls(std::string_view stage) {
    for (Building* building : World().buildings.All()) {
      if (!building->anim) continue;
      const Skeleton& rig = *building->anim->skeleton;
      const std::vector<Vec2> room = StandingRoomBefore(rig);
      EXPECT_TRUE(room.empty()) << building->id << " " << stage << ": the player can stand at "
                                << fmt::format("({:.1f}, {:.1f})",
                                               room.front().x - rig.Position().x,
                                               room.front().y - rig.Position().y);
    }
  }
};

TEST_F(BuildingFrontTest, NobodyStandsAmongWhatABuildingDrawsBeforeItsWall) {
  StartWithEverythingOpen();
  FinishEveryBuilding();
  session.Wait(1);
  ExpectNoRoomBeforeTheWalls("built");
  // The highest levels put a lamp post and planters out in front.
  for (Building* building : World().buildings.All()) {
    if (building->anim && building->anim->skeleton->HasSkin("3")) {
      building->anim->skeleton->SetSkins({"3"});
    }
  }
  ExpectNoRoomBeforeTheWalls("at its highest level");
}

}  // namespace
}  // namespace game
