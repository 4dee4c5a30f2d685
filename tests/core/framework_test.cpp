/*
 * Drives the game's shared services, from scene flow and saving to windows, sound, pools and
 * effects, and checks what a player or a subscriber would notice. The FrameworkTest cases start a
 * game session, act through the finger or the services themselves, and then let time pass before
 * they look, because scene loads, file writes and fades finish in later frames. The pool and
 * effect cases run on the bare engine and step its frames themselves.
 */
#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/camera/camera_facing_billboard.h"
#include "core/flow/scene_controller.h"
#include "core/messages/message_manager.h"
#include "core/pool/object_pool.h"
#include "core/ui/anim_triggers.h"
#include "core/ui/interactable.h"
#include "core/ui/panel_manager.h"
#include "core/ui/ui_effects.h"
#include "core/ui/ui_window.h"
#include "core/visuals/damage_popup.h"
#include "core/visuals/sprite_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/service.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_writer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/offers/banner_shift.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum KyrMessageType;
using playtest::PlayerPosition;
using playtest::ScreenPointOf;

// Keeps the types of the messages it receives in order of arrival, so that a test can check both
// their number and their sequence.
struct Recorder final : Referable, IMessageHandle {
  void Handle(const Message& message) override { types.push_back(message.type); }

  std::vector<KyrMessageType> types;
};

class FrameworkTest : public GameTest {
 protected:
  // The wait gives the home scene time to settle, so that the tests can tap and open windows at
  // once.
  void StartAtHome() {
    Start({"quest q_b_market"});
    session.Wait(8);
  }
};

TEST_F(FrameworkTest, EachSceneSwitchStartsTheLevelOnceAndInTurn) {
  StartAtHome();
  Recorder recorder;
  Subscribe(recorder, {OnGameStart, OnPrepareLevel, OnDonePrepareLevel});
  // The second request comes while the first is still pending. It must neither be dropped nor
  // overlap the first, so the three messages arrive as two complete runs.
  SceneController::Instance().LoadScene(kWorldScene);
  SceneController::Instance().LoadScene(kWorldScene);
  session.Wait(0.1);
  // The progress text has to be looked for early, while loading has barely begun.
  EXPECT_TRUE(playtest::IsTextVisible("0%"));
  session.Wait(5);
  EXPECT_THAT(recorder.types,
              testing::ElementsAre(OnGameStart, OnPrepareLevel, OnDonePrepareLevel, OnGameStart,
                                   OnPrepareLevel, OnDonePrepareLevel));
  EXPECT_TRUE(playtest::Session::IsLevelReady());
}

TEST_F(FrameworkTest, ChangesAreSavedWithTheirFrameAndPlainEditsOnPause) {
  Start({"coins 100"});
  const std::string path = DataFolder::PathOf("data.dat");
  // The file as it stands before any change, to tell later whether a write has happened.
  const std::optional<std::string> before = Files::Read(path);
  Data().ChangeCoin(-12.5, "test");
  Data().ChangeCoin(-2.5, "test");
  // A busy frame hands the file over once, when it ends.
  EXPECT_EQ(Files::Read(path), before);
  session.Step();
  // Ending the frame hands the save to the writer, and the flush waits until it is on file.
  // Without it the read below could still find the old content.
  Service<FileWriter>().Flush();
  EXPECT_NE(Files::Read(path), before);
  // A plain bag edit asks for no save by itself. The kill then loses the ropes, while the coins,
  // 100 - 12.5 - 2.5 = 85, were written with their frame.
  Bag().AddItem(ItemType::Rope, 3);
  session.Kill();
  Start();
  EXPECT_EQ(Data().Coin(), 85);
  EXPECT_EQ(Bag().Count(ItemType::Rope), 0);

  Bag().AddItem(ItemType::Rope, 3);
  // Taking more than the bag holds takes nothing: 3 ropes stay 3, not 0 or -2. The restart, unlike
  // the kill above, keeps the plain edit.
  Bag().RemoveItem(ItemType::Rope, 5);
  session.Restart();
  EXPECT_EQ(Bag().Count(ItemType::Rope), 3);
}

TEST_F(FrameworkTest, APurchaseGoesThroughWhenTheSaveCannotBeWritten) {
  Start({"coins 100"});
  Recorder recorder;
  Subscribe(recorder, {OnCurrencyChange, OnUpdateEnoughPrice});
  // A folder in the place of the temporary file makes the write fail without touching data.dat
  // itself.
  Files::CreateFolder(DataFolder::PathOf("data.dat.tmp"));
  Data().ChangeCoin(-30, "test");
  // Both messages are out before the save is even tried, so the purchase does not depend on its
  // outcome.
  EXPECT_THAT(recorder.types, testing::ElementsAre(OnCurrencyChange, OnUpdateEnoughPrice));
  session.Step();
  // The failure is told on the first frame after the writer has met it.
  Service<FileWriter>().Flush();
  session.Step();
  EXPECT_TRUE(WasLogged("not saved"));
}

TEST_F(FrameworkTest, AClosingWindowTakesNoSecondTap) {
  StartAtHome();
  int purchases = 0;
  const PanelTemplate shop{
      "Shop", [&](SceneObject& object) {
        auto& window = object.Add<UIWindow>();
        SceneObject& content = AddWindowFrame(window, "UI_notice", 300).content;
        AddButton(content, "buy", Placement::Centred(theme::kButtonSize), ButtonColor::Green)
            .onClick.AddListener(window, [&purchases, &window] {
              ++purchases;
              window.Hide();
            });
      }};
  const Ref<SceneObject> window = PanelManager::Instance().CreatePanel(shop);
  finger.Tap("Shop/buy");
  // The button can still be found at this moment, so the tap lands where it stands while the
  // window closes.
  finger.TapAt(ScreenPointOf(*playtest::FindObject("Shop/buy")));
  session.Wait(0.3);
  EXPECT_EQ(purchases, 1);
  // The reference empties itself once the closed window has been destroyed.
  EXPECT_FALSE(window);
}

TEST_F(FrameworkTest, AWorldButtonAnswersTapsButNotDragsNorThroughAWindow) {
  StartAtHome();
  int clicks = 0;
  OnclickObj& button =
      AddWorldButton(Scenes::Active(), "bell", PlayerPosition() + Vec2(0, 2), "Ui/tick");
  button.onclick.AddListener(button, [&] { ++clicks; });
  finger.Tap("bell");
  EXPECT_EQ(clicks, 1);

  const Vec2 pixel = ScreenPointOf(button.Object());
  // Even a drag of one pixel each way that starts and ends on the button must not count as a tap.
  finger.Drag(pixel, pixel + 1.f, 0.1);
  OpenWindow(&PanelManager::notificationPanel);
  finger.TapAt(pixel);
  // One check covers both the drag and the tap through the window: either of them would have
  // raised the count to 2.
  EXPECT_EQ(clicks, 1);
}

TEST_F(FrameworkTest, ATapOnTheInterfaceIsNotAlsoATapOnTheWorldButtonUnderIt) {
  StartAtHome();
  const Referable owner;
  int plateClicks = 0;
  int bellClicks = 0;
  SceneObject& hud = AddScreenCanvas(Scenes::Active(), "cover", 100);
  Button& plate =
      AddButton(hud, "plate", Placement::Centred(theme::kButtonSize), ButtonColor::Blue);
  plate.onClick.AddListener(owner, [&] { ++plateClicks; });
  session.Step();
  // The plate lives in screen space and the bell in the world, so the plate's screen point is
  // converted to put the bell right beneath it. One tap then hits both places.
  const Vec2 under = Camera::ScreenToWorld(ScreenPointOf(plate.Object()));
  OnclickObj& bell = AddWorldButton(Scenes::Active(), "bell", under, "Ui/tick");
  bell.onclick.AddListener(bell, [&] { ++bellClicks; });
  finger.Tap("cover/plate");
  EXPECT_EQ(plateClicks, 1);
  EXPECT_EQ(bellClicks, 0);
}

TEST_F(FrameworkTest, SwitchingTheMusicOnCancelsItsFadeOut) {
  Start();
  AudioManager& audio = AudioManager::Instance();
  const AudioSource& music = audio.Object().Child("MusicSource").Get<AudioSource>();
  audio.SetMusic(false);
  // Long enough for the fade to be under way, too short for it to end.
  session.Wait(0.5);
  audio.SetMusic(true);
  session.Wait(2);
  // A fade left running would have lowered the volume and stopped the source within these two
  // seconds, as the last check shows for an undisturbed one.
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.volume, 1);
  audio.SetMusic(false);
  session.Wait(2);
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(FrameworkTest, AnIdCannotLeaveTheAssetFolder) {
  Start();
  const Referable owner;
  int missing = 0;
  // The first id climbs out and comes back into the assets, which is refused all the same. The
  // callback still runs, with null, so a caller that waits for its sound is not left hanging.
  AudioManager::GetSoundByAddress("../../assets/Sound/pop",
                                  {owner, [&](const AudioClip* clip) { missing += !clip; }});
  SpriteController::GetIconSpriteByAddress("../Ui/tick",
                                           {owner, [&](const Sprite* icon) { missing += !icon; }});
  session.Step();
  EXPECT_EQ(missing, 2);
  // Each refused id is also reported as a failure.
  EXPECT_EQ(TakeFailureCount(), 2);
}

TEST_F(FrameworkTest, PopupsReturnToThePool) {
  Start();
  const Ref<DamagePopup> damage = DamagePopup::Create({0, 0}, 7, false, true);
  const Ref<AmountPopup> amount = AmountPopup::CreateAmountPopup({0, 0}, 3);
  session.Wait(0.8);
  // The two kinds live for different times: at 0.8 s the amount is already back in the pool and
  // the damage is not, and at 1.1 s the damage has followed. Pooled popups are switched off and
  // not destroyed, so both references remain valid.
  EXPECT_TRUE(ObjectPool::IsSpawned(damage->Object()));
  EXPECT_FALSE(ObjectPool::IsSpawned(amount->Object()));
  session.Wait(0.3);
  EXPECT_FALSE(damage->Object().IsActive());
}

using ObjectPoolTest = EngineTest;

TEST_F(ObjectPoolTest, ReusesFirstInFirstOutAndForgetsTheDestroyed) {
  const PoolTemplate coin{"Coin", [](SceneObject&) {}};
  // The pool starts with two objects, so the third spawn has to make a new one.
  ObjectPool::CreatePool(&coin, 2);
  const std::array<Ref<SceneObject>, 3> spawned{ObjectPool::Spawn(&coin), ObjectPool::Spawn(&coin),
                                                ObjectPool::Spawn(&coin)};
  // The order differs from that of spawning, to show that the queue follows the recycling: 2, 0,
  // 1.
  for (const int i : {2, 0, 1}) ObjectPool::Recycle(*spawned[i]);
  EXPECT_EQ(ObjectPool::CountPooled(&coin), 3);

  // This object already lies in the pool. Recycling it again destroys it instead of queueing it
  // twice, which could hand one object to two users. The head of the queue is then 0, as the next
  // line expects.
  ObjectPool::Recycle(*spawned[2]);
  EXPECT_EQ(ObjectPool::Spawn(&coin), spawned[0].Get());
  spawned[0]->Destroy();
  RunFrames();
  // Destroyed objects leave both the pool and the count of spawned ones, whether they were waiting
  // or in use.
  EXPECT_FALSE(spawned[2]);
  EXPECT_EQ(ObjectPool::CountSpawned(&coin), 0);
}

using EffectsTest = EngineTest;

TEST_F(EffectsTest, APressedButtonGrowsAndOnlyAnInteractableOneClicks) {
  SceneObject& canvas = AddScreenCanvas(Scenes::Active(), "canvas", 0);
  SceneObject& object = AddRect(canvas, "button", Placement::Centred({200, 200}));
  object.Add<Image>().raycastTarget = true;
  // A scale other than 1 shows that the growth is relative: 5% of 2 gives 2.1, and the release
  // brings back exactly 2.
  object.SetScale(2);
  auto& button = object.Add<SInteractable>();
  int clicks = 0;
  button.onClick.AddListener(button, [&clicks] { ++clicks; });
  const Vec2 middle = Screen::Size() / 2.f;

  for (const bool interactable : {true, false}) {
    // A disabled button still grows under the finger, but its release adds no click, so the count
    // ends at 1 after two presses.
    button.interactable = interactable;
    Input::Press(middle);
    RunSeconds(0.1);
    EXPECT_NEAR(object.Scale().x, 2.1f, 1e-4f);
    Input::Release();
    RunSeconds(0.1);
    EXPECT_EQ(object.Scale(), Vec2(2, 2));
  }
  EXPECT_EQ(clicks, 1);

  button.Hide();
  // The argument is a delay in seconds: the button is still off after 0.4 and on after 0.6.
  button.Display(0.5f);
  RunSeconds(0.4);
  EXPECT_FALSE(object.IsActive());
  RunSeconds(0.2);
  EXPECT_TRUE(object.IsActive());
}

TEST_F(EffectsTest, BackgroundsScrollAndReusedTrailsForgetWhereTheyWere) {
  auto& background = Spawn([](SceneObject& object) {
                       object.Add<Image>();
                       auto& moving = object.Add<SMovingBG>();
                       moving.horizontalSpeed = 0.5f;
                       moving.verticalSpeed = 0.25f;
                       moving.verticalOffset = 0.5f;
                     }).Get<Image>();
  RunSeconds(2);
  // Two seconds at 0.5 per second.
  EXPECT_NEAR(background.tileOffset.x, 1, 0.02f);
  EXPECT_NEAR(background.tileOffset.y, 1.5f, 0.03f);

  SceneObject& arrow = Spawn([](SceneObject& object) {
    object.Add<TrailRenderer>();
    object.Add<ResetTrail>();
  });
  RunFrames(2);
  // Without a trail to begin with, the check after the reactivation would prove nothing.
  ASSERT_FALSE(arrow.Get<TrailRenderer>().IsEmpty());
  arrow.SetActive(false);
  arrow.SetActive(true);
  EXPECT_TRUE(arrow.Get<TrailRenderer>().IsEmpty());
}

TEST_F(EffectsTest, TheFrameRateIsShownOncePerIntervalWhateverTheTimeScale) {
  constexpr double kSlowFrame = 1.0 / 16;
  SceneObject& canvas = AddScreenCanvas(Scenes::Active(), "canvas", 0);
  auto& counter = canvas.Add<SC_FPSCounter>();
  counter.fpsDisplay = AddRect(canvas, "fps").Add<Label>();
  // The interval is in game time: at half speed, 0.3 s of it take ten of these frames.
  Time::SetScale(0.5f);
  // Each frame adds 1/32 s of game time: nine make 0.28 s, still short of the interval, and the
  // tenth makes 0.31 s.
  for (int i = 0; i < 9; ++i) app->Step(kSlowFrame);
  EXPECT_EQ(counter.fpsDisplay->Text(), "");
  app->Step(kSlowFrame);
  // The rate itself is taken in real time. Measured in game time, these frames would read as 32.
  EXPECT_EQ(counter.fpsDisplay->Text(), "16");
}

TEST_F(EffectsTest, BillboardsTurnWithTheCamera) {
  Spawn<MessageManager>();
  SceneObject& sign = Spawn([](SceneObject&) {});
  sign.SetRotation(10);
  SceneObject& always = sign.Instantiate(
      "always", [](SceneObject& object) { object.Add<CameraFacingBillboardUpdate>(); });
  SceneObject& camera = Spawn([](SceneObject& object) { object.Add<Camera>(); });
  camera.SetRotation(30);
  Send(KyrMessageType::OnCameraCanFacing);
  RunFrames();
  // Rotation is relative to the parent: the sign stands at 10, so 20 more brings the billboard to
  // the camera's 30.
  EXPECT_NEAR(always.Rotation(), 20, 1e-3f);

  SceneObject& target = sign.AddChild("target");
  target.SetRotation(45);
  int faced = 0;
  SceneObject& once = sign.Instantiate("once", [&](SceneObject& object) {
    auto& billboard = object.Add<CameraFacingBillboard>();
    billboard.targetTransform = target;
    billboard.OnAfterFacingCamera.AddListener(billboard, [&faced] { ++faced; });
  });
  // This kind turns as soon as it is created, with no frame in between, sets its target's own
  // rotation to 0 and raises its event once.
  EXPECT_NEAR(once.Rotation(), 20, 1e-3f);
  EXPECT_EQ(target.Rotation(), 0);
  EXPECT_EQ(faced, 1);

  camera.SetRotation(-20);
  RunFrames();
  // The camera has moved on to -20. The first kind keeps its angle, while the updating one
  // follows: -20 - 10 = -30.
  EXPECT_NEAR(once.Rotation(), 20, 1e-3f);
  EXPECT_NEAR(always.Rotation(), -30, 1e-3f);
}

TEST_F(EffectsTest, EffectTriggersPlayTheirAnimations) {
  // Play can be reached by its trigger from any state, while Appear has no transition and has to
  // be played by name.
  Rig::Define("fx", R"({"clips": {"Idle": {"duration": 1}, "Play": {"duration": 1},
                                  "Appear": {"duration": 1}},
                        "entry": "Idle", "transitions": [{"to": "Play", "trigger": "Play"}]})");
  auto& fx = Spawn([](SceneObject& object) {
               object.Add<Animator>("fx");
               object.Add<UIAnimFx>();
             }).Get<UIAnimFx>();
  fx.PlayAnimFx();
  // The trigger is taken up in the next frame. Appear below is played directly, so it shows
  // without one.
  RunFrames();
  EXPECT_EQ(fx.Object().Get<Animator>().CurrentState(), "Play");

  SceneObject& button = Spawn([](SceneObject& object) {
    object.Add<Animator>("fx");
    object.Add<AnimButtonAppear>();
  });
  EXPECT_EQ(button.Get<Animator>().CurrentState(), "Appear");
  // Leaving Appear first makes sure that the last check sees it played again and not left over.
  button.Get<Animator>().Play("Idle");
  button.SetActive(false);
  button.SetActive(true);
  EXPECT_EQ(button.Get<Animator>().CurrentState(), "Appear");
  // A button without an animator simply does not move.
  Spawn<AnimButtonAppear>();
}

}  // namespace
}  // namespace game
