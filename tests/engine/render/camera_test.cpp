/*
 * Checks what part of the world the camera shows on screens of different proportions, and how
 * virtual cameras steer it by following, damping, bounds and blending. The tests change a virtual
 * camera or its target, run frames, and then read the one real camera.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ShowsAtLeastTheStandardViewOnEveryScreen) {
  Spawn<Camera>().Object().SetPosition({10, 20});
  // The standard view is 10.8 by 19.2. A narrower screen keeps the width and gains height, 10.8 *
  // 1260 / 540 = 25.2; a wider one keeps the height and gains width, 19.2 * 720 / 960 = 14.4.
  for (const auto& [screen, view] : {std::pair<Vec2, Vec2>{{1080, 1920}, {10.8f, 19.2f}},
                                     {{540, 1260}, {10.8f, 25.2f}},
                                     {{720, 960}, {14.4f, 19.2f}}}) {
    Screen::Resize(Truncate(screen.x), Truncate(screen.y));
    EXPECT_LT(Distance(Camera::View().Size(), view), 0.01f);
    EXPECT_LT(Distance(Camera::ScreenToWorld(screen / 2.f), {10, 20}), 0.01f);
  }
}

TEST_F(CameraTest, FollowsWithDampingAndWithinBounds) {
  Camera& camera = Spawn<Camera>();
  SceneObject& hero = Scenes::Active().AddChild("hero", {20, 20});
  auto& follower = Spawn<VirtualCamera>();
  follower.follow = hero;
  follower.damping = 1;
  follower.bounds = Rect{{0, 0}, {100, 100}};
  RunFrames();
  // The first frame jumps straight to the hero; damping applies only from then on.
  EXPECT_EQ(camera.Position(), Vec2(20, 20));
  hero.SetPosition({0, 20});
  RunFrames();
  EXPECT_NEAR(camera.Position().x, 18.5f, 0.5f);
  RunSeconds(2);
  // The hero is at the edge, but the view stops there instead of centring on him.
  EXPECT_NEAR(Camera::View().min.x, 0, 0.02f);
}

TEST_F(CameraTest, BlendsToTheHighestAndBackAlsoWhileTimeStands) {
  Time::SetScale(0);
  Camera& camera = Spawn<Camera>();
  Spawn<VirtualCamera>();
  RunFrames();
  auto& pan = Spawn<VirtualCamera>();
  pan.priority = 1;
  pan.offset = {10, 0};
  // Has the default priority, so although it is newer it does not take over from the pan.
  Spawn<VirtualCamera>();
  RunFrames(30);
  EXPECT_NEAR(camera.Position().x, 5, 0.1f);
  RunFrames(31);
  EXPECT_EQ(camera.Position().x, 10);
  pan.Object().Destroy();
  RunFrames(31);
  EXPECT_NEAR(camera.Position().x, 5, 0.1f);
  // Cut ends the blend at its goal at once, without another frame.
  camera.Cut();
  EXPECT_EQ(camera.Position().x, 0);
}

}  // namespace
}  // namespace engine
