/*
 * Drives scenes frame by frame and checks which component hooks run, in what order, and what
 * becomes of objects, references, events and loads. Spies write each hook they receive into the
 * fixture's list of calls, and the tests compare that list with the exact sequence they expect.
 * Scene loads and destruction take effect as frames run, so a test first asks for a change, then
 * calls RunFrames, then looks.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/singleton.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Records its hooks as the object's name and a word, such as "a awake". It keeps a reference to
// the list, which therefore has to outlive the hooks.
class Spy : public Component {
 public:
  explicit Spy(Calls& calls) : calls_(calls) {}
  // Starts as a lambda that does nothing, because calling an empty std::function would throw in
  // every update.
  std::function<void()> onUpdate = [] {};

 private:
  void Note(const std::string& hook) { calls_.push_back(Object().name + " " + hook); }
  void OnRegistration() override { Note("registration"); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override {
    // Noted before the callback, so that an update whose callback throws is still on record.
    Note("update");
    onUpdate();
  }
  void FixedUpdate() override { Note("fixed"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }

  Calls& calls_;
};

class Manager : public Singleton<Manager> {};

class SceneTest : public EngineTest {
 protected:
  // Leaves the list empty, so that the next expectation sees only the hooks that follow.
  Calls TakeCalls() { return std::exchange(calls, {}); }
  Spy& SpawnSpy(const std::string& name) {
    return Scenes::Active()
        .Instantiate(name, [&](SceneObject& o) { o.Add<Spy>(calls); })
        .Get<Spy>();
  }

  Calls calls;
};

// A hook goes round the whole scene before the next one begins. The inactive object is registered
// with the others but gets no further hook until it is switched on.
TEST_F(SceneTest, HooksRunInOrderAcrossAScene) {
  Scenes::Define("Level", [&](SceneObject& scene) {
    scene.AddChild("a").Add<Spy>(calls);
    scene.Instantiate("b", [&](SceneObject& b) { b.Add<Spy>(calls); });
    scene.AddChild("off").Add<Spy>(calls).Object().SetActive(false);
  });
  // Loading is only requested here; the scene arrives while frames run.
  const SceneOperation load = Scenes::Load("Level");
  EXPECT_FALSE(load.IsDone());
  RunFrames();
  EXPECT_TRUE(load.IsDone());
  EXPECT_THAT(TakeCalls(),
              ElementsAre("a registration", "b registration", "off registration", "a awake",
                          "b awake", "a enable", "b enable", "a start", "b start", "a update",
                          "b update", "a fixed", "b fixed", "a late", "b late"));

  // Switching "off" on wakes it for the first time, but the unload comes before it could start.
  // "a" is already disabled and so is not disabled again, and the disabling is finished before the
  // first object is destroyed.
  Scenes::Active().Child("a").SetActive(false);
  Scenes::Active().Child("off").SetActive(true);
  Scenes::Unload("Level");
  RunFrames();
  EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "off awake", "off enable", "b disable",
                                       "off disable", "a destroy", "b destroy", "off destroy"));
}

// The exact list also shows that no update, fixed or late hook runs once quitting has been asked
// for.
TEST_F(SceneTest, QuittingPausesFirstAndAPausedGameStandsStill) {
  SpawnSpy("a");
  TakeCalls();
  app->Quit();
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("a pause", "a quit"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
  const Ref<Spy> spy = SpawnSpy("a");
  // The object asks for its own destruction in the middle of its update, yet it still gets the
  // late hook of that frame.
  spy->onUpdate = [&] { spy->Object().Destroy(); };
  RunFrames();
  EXPECT_THAT(Calls(calls.end() - 3, calls.end()), ElementsAre("a late", "a disable", "a destroy"));
  // The reference now tests false, and reaching through it throws instead of touching a dead
  // object.
  EXPECT_FALSE(spy);
  EXPECT_THROW(spy->Object(), std::logic_error);
}

// Two children share the name "a". Once the first is marked for destruction, lookups by name and
// by path find the second, even before a frame has run.
TEST_F(SceneTest, ALookupPassesOverWhatIsToBeDestroyed) {
  SceneObject& box = Spawn([](SceneObject& object) {
    object.AddChild("a");
    object.AddChild("a").AddChild("b");
  });
  SceneObject& second = *box.Children()[1];
  box.Child("a").Destroy();
  EXPECT_EQ(box.FindChild("a"), &second);
  EXPECT_EQ(box.FindChild("a/b"), &second.Child("b"));
  EXPECT_EQ(Scenes::Active().FindChild("test/a"), &second);

  // Marking the parent hides its children from paths too, though "second" was never marked itself.
  // FindChild answers with null where Child throws.
  box.Destroy();
  EXPECT_EQ(Scenes::Active().FindChild("test/a"), nullptr);
  EXPECT_THROW(Scenes::Active().Child("test"), std::logic_error);
  RunFrames();
  EXPECT_EQ(Scenes::Active().FindChild("test"), nullptr);
}

TEST_F(SceneTest, AThrowingHookIsCountedAndTheFrameGoesOn) {
  SpawnSpy("a").onUpdate = [] { throw std::runtime_error("boom"); };
  SpawnSpy("b");
  RunFrames();
  // "b" comes after the object that throws, so its update proves that the rest of the frame went
  // on.
  EXPECT_THAT(calls, testing::Contains("b update"));
  EXPECT_TRUE(WasLogged("a: boom"));
  EXPECT_EQ(TakeFailureCount(), 1);
}

// Loads the same scene twice. The second manager finds the first still there and goes without
// leaving a single hook in the list, its registration included.
TEST_F(SceneTest, APersistentSingletonSurvivesAndALaterCopyNeverWakes) {
  Scenes::Define("Level", [&](SceneObject& scene) {
    SceneObject& object = scene.AddChild("manager");
    object.Add<Spy>(calls);
    object.Add<Manager>().isPersistent = true;
  });
  Scenes::Load("Level");
  RunFrames();
  const Manager* first = &Manager::Instance();
  const int objects = Scenes::LiveObjectCount();
  TakeCalls();

  Scenes::LoadAlone("Level");
  RunFrames();
  EXPECT_EQ(&Manager::Instance(), first);
  // An equal count means that the surplus copy was removed as a whole object, not just its
  // singleton component.
  EXPECT_EQ(Scenes::LiveObjectCount(), objects);
  EXPECT_THAT(calls, ElementsAre("manager update", "manager fixed", "manager late"));

  // Persistence carries an instance across scenes, not across a restart.
  Restart();
  EXPECT_EQ(Manager::FindInstance(), nullptr);
}

TEST_F(SceneTest, PlacementsFollowTheirParents) {
  SceneObject& parent = Scenes::Active().AddChild("parent", {10, 0});
  SceneObject& child = parent.AddChild("child", {1, 0});
  EXPECT_EQ(child.Position(), Vec2(11, 0));
  parent.SetScale(2);
  parent.SetRotation(90);
  // The child's local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and moved by
  // (10, 0) to (10, 2).
  EXPECT_LT(Distance(child.Position(), {10, 2}), 1e-5);
  child.SetPosition({4, 0});
  // The way back from (4, 0): less the parent's place it is (-6, 0), turned back (0, 6), and
  // halved (0, 3).
  EXPECT_LT(Distance(child.LocalPosition(), {0, 3}), 1e-5);
}

// The first listener destroys another listener's owner, removes a third, adds a fourth and finally
// destroys the event that is calling it. The call must still reach "last", skip the two that are
// gone and leave out the one added on the way.
TEST_F(SceneTest, EventsSurviveWhatTheirListenersDo) {
  auto event = std::make_unique<Event<>>();
  auto doomed = std::make_unique<Referable>();
  const Referable first;
  const Referable removed;
  event->AddListener(first, [&] {
    doomed.reset();
    event->RemoveListeners(removed);
    event->AddListener(first, [&] { calls.push_back("late"); });
    event.reset();
  });
  event->AddListener(*doomed, [&] { calls.push_back("doomed"); });
  event->AddListener(removed, [&] { calls.push_back("removed"); });
  event->AddListener(first, [&] { calls.push_back("last"); });
  (*event)();
  EXPECT_THAT(calls, ElementsAre("last"));
}

TEST_F(SceneTest, ALoadArrivesLaterAndOnlyAtALivingOwner) {
  auto doomed = std::make_unique<Referable>();
  const Referable living;
  const auto note = [&](std::string text) { calls.push_back(std::move(text)); };
  Assets::LoadAsync<std::string>([] { return "doomed"; }, {*doomed, note});
  Assets::LoadAsync<std::string>([] { return "living"; }, {living, note});
  // Even a load with nothing to wait for delivers later, which leaves time to destroy one owner
  // before its callback is due.
  EXPECT_TRUE(calls.empty());
  doomed.reset();
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("living"));
}

}  // namespace
}  // namespace engine
