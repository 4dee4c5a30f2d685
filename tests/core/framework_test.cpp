#include <gmock/gmock.h>

#include "core/audio/audio_manager.h"
#include "core/camera/camera_controller.h"
#include "core/flow/scene_controller.h"
#include "core/messages/message_manager.h"
#include "core/pool/object_pool.h"
#include "core/ui/panel_manager.h"
#include "core/ui/ui_window.h"
#include "core/visuals/damage_popup.h"
#include "core/visuals/sprite_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/data_folder.h"
#include "scenes/theme/theme.h"
#include "scenes/theme/world_widgets.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum KyrMessageType;
using playtest::PlayerPosition;
using playtest::ScreenPointOf;

struct Recorder final : Referable, IMessageHandle {
  void Handle(const Message& message) override { types.push_back(message.type); }

  std::vector<KyrMessageType> types;
};

class FrameworkTest : public GameTest {
 protected:
  void StartAtHome() {
    Start({"quest q_b_market"});
    session.Wait(8);
  }
};

TEST_F(FrameworkTest, EachSceneSwitchStartsTheLevelOnceAndInTurn) {
  StartAtHome();
  Recorder recorder;
  Subscribe(recorder, {OnGameStart, OnPrepareLevel, OnDonePrepareLevel});
  SceneController::Instance().LoadScene(kWorldScene);
  SceneController::Instance().LoadScene(kWorldScene);
  session.Wait(0.1);
  EXPECT_TRUE(playtest::IsTextVisible("0%"));
  session.Wait(5);
  EXPECT_THAT(recorder.types,
              testing::ElementsAre(OnGameStart, OnPrepareLevel, OnDonePrepareLevel, OnGameStart,
                                   OnPrepareLevel, OnDonePrepareLevel));
  EXPECT_TRUE(playtest::Session::IsLevelReady());
}

TEST_F(FrameworkTest, ChangesAreSavedAtOnceAndPlainEditsOnPause) {
  Start({"coins 100"});
  Data().ChangeCoin(-12.5, "test");
  Bag().AddItem(ItemType::Rope, 3);
  session.Kill();
  Start();
  EXPECT_EQ(Data().Coin(), 87.5);
  EXPECT_EQ(Bag().Count(ItemType::Rope), 0);

  Bag().AddItem(ItemType::Rope, 3);
  Bag().RemoveItem(ItemType::Rope, 5);
  session.Restart();
  EXPECT_EQ(Bag().Count(ItemType::Rope), 3);
}

TEST_F(FrameworkTest, APurchaseGoesThroughWhenTheSaveCannotBeWritten) {
  Start({"coins 100"});
  Recorder recorder;
  Subscribe(recorder, {OnCurrencyChange, OnUpdateEnoughPrice});
  Files::CreateFolder(DataFolder::PathOf("data.dat.tmp"));
  Data().ChangeCoin(-30, "test");
  EXPECT_THAT(recorder.types, testing::ElementsAre(OnCurrencyChange, OnUpdateEnoughPrice));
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
  finger.TapAt(ScreenPointOf(*playtest::FindObject("Shop/buy")));
  session.Wait(0.3);
  EXPECT_EQ(purchases, 1);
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
  finger.Drag(pixel, pixel + 1.f, 0.1);
  OpenWindow(&PanelManager::notificationPanel);
  finger.TapAt(pixel);
  EXPECT_EQ(clicks, 1);
}

TEST_F(FrameworkTest, SwitchingTheMusicOnCancelsItsFadeOut) {
  Start();
  AudioManager& audio = AudioManager::Instance();
  const AudioSource& music = audio.Object().Child("MusicSource").Get<AudioSource>();
  audio.SetMusic(false);
  session.Wait(0.5);
  audio.SetMusic(true);
  session.Wait(2);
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
  AudioManager::GetSoundByAddress("../../assets/Sound/pop",
                                  {owner, [&](const AudioClip* clip) { missing += !clip; }});
  SpriteController::GetIconSpriteByAddress("../Ui/tick",
                                           {owner, [&](const Sprite* icon) { missing += !icon; }});
  session.Step();
  EXPECT_EQ(missing, 2);
  EXPECT_EQ(TakeFailureCount(), 2);
}

TEST_F(FrameworkTest, PopupsReturnToThePool) {
  Start();
  const Ref<DamagePopup> damage = DamagePopup::Create({0, 0}, 7, false, true);
  const Ref<AmountPopup> amount = AmountPopup::CreateAmountPopup({0, 0}, 3);
  session.Wait(0.8);
  EXPECT_TRUE(ObjectPool::IsSpawned(damage->Object()));
  EXPECT_FALSE(ObjectPool::IsSpawned(amount->Object()));
  session.Wait(0.3);
  EXPECT_FALSE(damage->Object().IsActive());
}

using ObjectPoolTest = EngineTest;

TEST_F(ObjectPoolTest, ReusesFirstInFirstOutAndForgetsTheDestroyed) {
  const PoolTemplate coin{"Coin", [](SceneObject&) {}};
  ObjectPool::CreatePool(&coin, 2);
  const std::array<Ref<SceneObject>, 3> spawned{ObjectPool::Spawn(&coin), ObjectPool::Spawn(&coin),
                                                ObjectPool::Spawn(&coin)};
  for (const int i : {2, 0, 1}) ObjectPool::Recycle(*spawned[i]);
  EXPECT_EQ(ObjectPool::CountPooled(&coin), 3);

  ObjectPool::Recycle(*spawned[2]);
  EXPECT_EQ(ObjectPool::Spawn(&coin), spawned[0].Get());
  spawned[0]->Destroy();
  RunFrames();
  EXPECT_FALSE(spawned[2]);
  EXPECT_EQ(ObjectPool::CountSpawned(&coin), 0);
}

}  // namespace
}  // namespace game
