/*
 * Plays tweens over simulated seconds and checks values on the way, completion callbacks, clocks
 * and owners. Tweens change scene objects directly, so the tests run for a while and then read the
 * object's placement or alpha.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using TweenTest = EngineTest;

TEST_F(TweenTest, ASequencePlaysItsStepsFromWhereThePreviousLeftOff) {
  SceneObject& object = Scenes::Active().AddChild("object");
  int completions = 0;
  // The move takes second 0 to 1 with the fade beside it, the interval 1 to 2, the last move 2 to
  // 3. At 2.5 seconds the object is therefore halfway from (10, 0) to (10, 4).
  Sequence(object)
      .Append(TweenLocalMove(object, {10, 0}, 1).SetEase(Ease::Linear))
      .Join(TweenFade(object, 0, 0.5f))
      .AppendInterval(1)
      .Append(TweenLocalMove(object, {10, 4}, 1).SetEase(Ease::Linear))
      .OnComplete(object, [&] { ++completions; });
  RunSeconds(0.5);
  EXPECT_NEAR(object.LocalPosition().x, 5, 0.01);
  EXPECT_EQ(object.alpha, 0);
  RunSeconds(2);
  EXPECT_LT(Distance(object.LocalPosition(), {10, 2}), 0.01);
  EXPECT_EQ(completions, 0);
  RunSeconds(2);
  EXPECT_EQ(object.LocalPosition(), Vec2(10, 4));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyRealTimeRunsWhileTheGameStandsStill) {
  const Referable owner;
  std::string calls;
  // Stops game time, so the delay without a clock of its own never runs out.
  Time::SetScale(0);
  DelayedCall(owner, 0.2f, [&] { calls += "game"; });
  DelayedCall(owner, 0.2f, [&] { calls += "real"; }, Clock::Real);
  RunSeconds(0.2);
  EXPECT_EQ(calls, "real");
}

TEST_F(TweenTest, EndsSilentlyWithItsOwner) {
  const Referable bystander;
  SceneObject& object = Scenes::Active().AddChild("object");
  const Tween tween = TweenScale(object, 2, 1).OnComplete(bystander, [] { FAIL(); });
  // The sequence belongs to the bystander but moves the object, which is destroyed halfway
  // through; it has to end quietly as well.
  Sequence(bystander).Append(TweenLocalMove(object, {1, 1}, 1));
  DelayedCall(object, 0.5f, [&] { object.Destroy(); });
  RunSeconds(2);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, PathsPassThroughTheirPointsEvenWithoutLength) {
  SceneObject& curved = Scenes::Active().AddChild("curved");
  SceneObject& still = Scenes::Active().AddChild("still");
  TweenLocalPath(curved, {{0, 0}, {2, 1}, {4, 0}}, PathShape::Curved, 1).SetEase(Ease::Linear);
  // Three equal points make a path of length zero, where dividing by the length would spoil the
  // position.
  TweenLocalPath(still, {{3, 3}, {3, 3}, {3, 3}}, PathShape::Curved, 1);
  RunSeconds(0.5);
  EXPECT_LT(Distance(curved.LocalPosition(), {2, 1}), 0.01);
  EXPECT_EQ(still.LocalPosition(), Vec2(3, 3));
  RunSeconds(0.5);
  EXPECT_EQ(curved.LocalPosition(), Vec2(4, 0));
}

}  // namespace
}  // namespace engine
