/*
 * Runs an animator on a small rig written as JSON and checks the events, state changes and
 * movements that come out as frames pass. A fixture defines the rig, spawns one object with the
 * animator and records the name of each event. Tests then pick states or set parameters and step
 * the engine, by exact fractions of a second where the frame rate matters.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/json/json_node.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Chop loops with events at its start, middle and end, at a speed set by ChopSpeed. Cheer runs
// once and goes on to Idle. Pop scales its object from 0 to 1 and moves it by (0, 4) in one
// second.
constexpr std::string_view kWorker = R"({
  "clips": {
    "Idle": {"duration": 1, "loop": true},
    "Chop": {"duration": 0.5, "loop": true, "events": [
      {"time": 0, "name": "lift"}, {"time": 0.25, "name": "hit"}, {"time": 0.5, "name": "end"}]},
    "Cheer": {"duration": 0.5, "events": [{"time": 0.5, "name": "cheered"}]},
    "Pop": {"duration": 1, "objects": {".": {
      "scale": [[0, 0, 0, "Linear"], [1, 1, 1]], "move": [[0, 0, 0, "Linear"], [1, 0, 4]]}}}
  },
  "entry": "Idle",
  "parameters": {"ChopSpeed": 1},
  "states": {"Chop": {"speedParameter": "ChopSpeed"}, "Cheer": {"next": "Idle"}},
  "transitions": [{"from": ["Chop"], "to": "Idle", "when": "IsIdle"},
                  {"from": ["Idle"], "to": "Cheer", "trigger": "Cheer"}]
})";

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Rig::Define("worker", kWorker);
    // Held as a Ref, so a test can see that the animator is gone after its object was destroyed.
    animator = Spawn([](SceneObject& object) { object.Add<Animator>("worker"); }).Get<Animator>();
    animator->onEvent.AddListener(*animator, [this](const auto& name) { events.push_back(name); });
  }

  Ref<Animator> animator;
  std::vector<std::string> events;
};

TEST_F(AnimatorTest, RaisesEachEventOnceAtAnyFrameRate) {
  for (const int frames : {1, 3, 7, 200}) {
    events.clear();
    animator->Play("Chop");
    for (int i = 0; i < frames; ++i) app->Step(0.1 / frames);
    animator->SetFloat("ChopSpeed", 10);
    // The clip runs from 0.1 to 1.1 s: 0.1 s at speed 1, then 0.1 s at speed 10. That passes two
    // loop ends, and with a single frame both fall into one step, yet no event may be lost or
    // doubled.
    for (int i = 0; i < frames; ++i) app->Step(0.1 / frames);
    animator->SetFloat("ChopSpeed", 1);
    EXPECT_THAT(events, ElementsAre("lift", "hit", "end", "lift", "hit", "end", "lift")) << frames;
  }
}

TEST_F(AnimatorTest, AListenerMaySwitchStateOrDestroyTheOwner) {
  animator->On("hit", *animator, [this] { animator->Play("Cheer"); });
  animator->On("cheered", *animator, [this] { animator->Object().Destroy(); });
  // One frame now covers more than three loops of Chop. The switch at the first hit must drop the
  // rest of them, including the end of that same loop.
  animator->SetFloat("ChopSpeed", 100);
  animator->Play("Chop");
  RunSeconds(2);
  EXPECT_THAT(events, ElementsAre("lift", "hit", "cheered"));
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, FollowsConditionsTriggersAndNextStates) {
  animator->Play("Chop");
  // No transition leaves Chop on this trigger. Kept until Idle is reached, it would start a Cheer
  // that nobody asked for any more.
  animator->SetTrigger("Cheer");
  RunFrames(2);
  EXPECT_EQ(animator->CurrentState(), "Chop");
  animator->SetBool("IsIdle", true);
  RunFrames(2);
  EXPECT_EQ(animator->CurrentState(), "Idle") << "the unused trigger must not linger";
  animator->SetTrigger("Cheer");
  RunFrames();
  EXPECT_EQ(animator->CurrentState(), "Cheer");
  // Cheer lasts 0.5 s and then moves on by its own next state.
  RunSeconds(0.6);
  EXPECT_EQ(animator->CurrentState(), "Idle");

  // An unknown state is reported as a failure and does not throw.
  animator->Play("Fly");
  EXPECT_EQ(TakeFailureCount(), 1);
}

TEST_F(AnimatorTest, PausesWhenDisabledAndStartsOverWithItsObject) {
  animator->SetFloat("ChopSpeed", 2);
  animator->Play("Cheer");
  animator->SetEnabled(false);
  // Twice the length of Cheer. Had it gone on while disabled, it would have ended in Idle.
  RunSeconds(1);
  animator->SetEnabled(true);
  RunFrames();
  EXPECT_EQ(animator->CurrentState(), "Cheer");

  animator->Object().SetActive(false);
  // Switching the object off returns to the entry state at once, without a frame.
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->Play("Chop");
  RunSeconds(1);
  animator->Object().SetActive(true);
  // 0.2 s at speed 2 reach 0.4 s of the clip, past the hit at 0.25 and short of the end at 0.5. So
  // the speed outlived the switch-off, and the state chosen while the object was off held but did
  // not advance.
  RunSeconds(0.2);
  EXPECT_THAT(events, ElementsAre("lift", "hit"));
}

TEST_F(AnimatorTest, MovesObjectsOnItsClockAndPutsThemBack) {
  SceneObject& object = animator->Object();
  object.SetLocalPosition({1, 1});
  Time::SetScale(0);
  animator->SetClock(Clock::Real);
  animator->Play("Pop");
  // The first key applies as soon as the clip is played, so the object does not show one frame at
  // full size.
  EXPECT_EQ(object.Scale(), Vec2(0));
  RunFrames(30);
  EXPECT_NEAR(object.Scale().x, 0.5, 1e-3);
  RunSeconds(1);
  // The movement adds to where the object stood: (1, 1) + (0, 4). Leaving the state takes it away
  // again.
  EXPECT_EQ(object.LocalPosition(), Vec2(1, 5));
  animator->Play("Idle");
  EXPECT_EQ(object.LocalPosition(), Vec2(1, 1));
}

TEST_F(AnimatorTest, AnUnsoundRigNamesItsFileAndEntry) {
  // Each case pairs a rig with the part of its path that the message has to name, such as a parent
  // that does not exist, a key with too few numbers, a loop of no length or a misspelt field.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"bones": [{"name": "arm", "parent": "body"}]})", "bones.arm.parent"},
      {R"({"clips": {"A": {"duration": 1, "bones": {"leg": {}}}}})", "clips.A.bones"},
      {R"({"clips": {"A": {"duration": 1, "objects": {".": {"move": [[0, 1]]}}}}})", "move"},
      {R"({"clips": {"A": {"duration": 0, "loop": true}}})", "duration"},
      {R"({"states": {"A": {"clip": "B"}}})", "states.A.clip"},
      {R"({"extends": "nothing"})", "extends"},
      {R"({"bone": []})", "bone"},
  };
  for (const auto& [json, where] : cases) {
    EXPECT_THAT([&] { Rig::Define("bad", json); },
                testing::ThrowsMessage<JsonError>(
                    testing::AllOf(HasSubstr("rigs/bad.json"), HasSubstr(std::string(where)))));
  }
}

}  // namespace
}  // namespace engine
