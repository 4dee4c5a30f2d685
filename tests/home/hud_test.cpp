#include <functional>
#include <map>
#include <optional>

#include "ads/stations/advert_station.h"
#include "core/camera/camera_controller.h"
#include "core/config/data_factory.h"
#include "core/messages/message_manager.h"
#include "core/ui/hud_cover.h"
#include "core/ui/panel_manager.h"
#include "core/visuals/bubble_text.h"
#include "core/visuals/mecanim_animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/localization/localization.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "home/hud/home_panel.h"
#include "home/hud/joy_stick_tut.h"
#include "home/hud/top_player_info.h"
#include "player/boosts/harvest_boost_controller.h"
#include "player/player_controller.h"
#include "quests/quest_controller.h"
#include "quests/tutorials/line_path.h"
#include "scenes/buildings/building_template.h"
#include "scenes/buildings/cost_board.h"
#include "scenes/theme/world_widgets.h"
#include "support/game_test.h"
#include "world/buildings/building.h"
#include "world/buildings/item_require.h"
#include "world/workers/ai_worker.h"
#include "world/world_controller.h"

namespace game {
namespace {

using playtest::FindObject;

using HudTest = GameTest;

/// Pixels by which a bubble's tail may miss the middle of its speaker.
constexpr float kTailSlack = 2;

/// Where a rectangle of the world lies on the screen, in pixels.
Rect OnScreen(const Rect& world) {
  return {Camera::WorldToScreen(world.min), Camera::WorldToScreen(world.max)};
}

/// Where a board, a bubble or another frame in the world lies on the screen.
Rect OnScreen(SceneObject& object) { return OnScreen(RectTransform::Of(object).WorldRect()); }

/// Where a part of an interface lies on the screen, as its canvas draws it.
Rect Shown(const RectTransform& part) {
  return part.Object().FindInParents<Canvas>()->ToScreen().Apply(part.WorldRect());
}

TEST_F(HudTest, TheBagsFillAndStacksFollowItsChanges) {
  Start({"quest q_b_market", R"({"showBtnBag": true})", "item Wood 499"});
  const auto& alarm = Hud().txtStorage->Object().Get<Animator>();
  EXPECT_EQ(alarm.CurrentState(), "Idle");

  Bag().AddItem(ItemType::Apple, 1);
  EXPECT_EQ(Hud().txtStorage->Text(), "500/500");
  EXPECT_EQ(alarm.CurrentState(), "ScaleRed");
  EXPECT_TRUE(Hud().GetItemTransform(ItemType::Apple).IsActive());

  Bag().RemoveItem(ItemType::Apple, 1);
  EXPECT_EQ(alarm.CurrentState(), "Idle");
  EXPECT_FALSE(Hud().GetItemTransform(ItemType::Apple).IsActive());
}

TEST_F(HudTest, BoardsAndBubblesSlideOutFromUnderTheCarriedItems) {
  // A column long enough to reach below the quest card.
  Start({"quest q_b_market", "item Wood 40", "item Rock 40", "item Apple 40", "item Plank 40",
         "item Potato 40", "item Wheat 40", "item Carrot 40", "item Tomato 40", "item Bread 40"});
  session.Wait(3);
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  SceneObject& items = *Hud().contentItems;
  const Rect column = Shown(RectTransform::Of(items));
  const Rect view = Camera::View();
  const Vec2 besideColumn =
      Camera::ScreenToWorld({column.Centre().x, column.min.y + column.Size().y / 5});

  SceneObject& board = AddWorldCard(Scenes::Active().AddChild("board", besideColumn), {300, 120});
  BubbleText& bubble = AddBubble(Scenes::Active().AddChild("speaker", besideColumn), {0, 0});
  bubble.ShowTerm("tut_d_villager_2");
  SceneObject& middle =
      AddWorldCard(Scenes::Active().AddChild("middle", view.Centre()), {300, 120});
  const Rect resting = OnScreen(middle);
  session.Wait(0.5);
  for (SceneObject* card : {&board, &bubble.balloon->Object()}) {
    SCOPED_TRACE(card->Path());
    // A bubble that would slide beyond its tail's reach is not drawn.
    if (!card->IsActive()) continue;
    EXPECT_FALSE(overlap(OnScreen(*card), column));
    EXPECT_GT(OnScreen(*card).min.x, 0);
  }
  EXPECT_EQ(OnScreen(middle).min, resting.min);
}

TEST_F(HudTest, BoardsBubblesAndButtonsUnderTheTopOfTheHudMoveBelowIt) {
  Start({"quest q_b_market", "item Wood 40", "item Rock 40"});
  PlayerController::Instance().Object().Get<BoostAxeController>().StartCount();
  const HudCover& cover = HudCover::Instance();
  std::vector<Ref<RectTransform>> parts = cover.top;
  parts.insert(parts.end(), cover.sides.begin(), cover.sides.end());
  parts.push_back(RectTransform::Of(*FindObject("HomePanel/Boosts")));
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{768, 1024}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Screen::Resize(width, height);
    session.Wait(3);
    const Rect top = Shown(*cover.top.front());
    const Rect card = Shown(*cover.top[1]);
    const Rect hint = Shown(*cover.top[2]);
    const Rect items = Shown(RectTransform::Of(*Hud().contentItems));
    const Rect gear = Shown(RectTransform::Of(Hud().buttonSetting->Object()));
    const Rect gem = Shown(RectTransform::Of(*Hud().topPlayerInfo->iconGem));
    const Rect boost = Shown(RectTransform::Of(*FindObject("HomePanel/Boosts/boost_axe")));
    // Each is where a board or a bubble stood under the HUD.
    const std::map<std::string, Vec2> places{
        {"under the quest card", {card.Centre().x, card.min.y + 10}},
        {"under the quest's hint", {hint.Centre().x, hint.min.y + 10}},
        {"under the carried items beside the quest card", {items.Centre().x, card.Centre().y}},
        {"under the gem counter", {gem.Centre().x, top.min.y + 10}},
        {"under the settings button", {gear.Centre().x, gear.min.y + 10}},
        {"under the golden axe's countdown", boost.Centre()},
    };
    for (const auto& [name, pixel] : places) {
      SCOPED_TRACE(name);
      const Vec2 place = Camera::ScreenToWorld(pixel);
      SceneObject& root = Scenes::Active().AddChild("board", place);
      SceneObject& speaker = Scenes::Active().AddChild("speaker", place);
      SceneObject& board = AddWorldCard(root, {300, 120});
      BubbleText& bubble = AddBubble(speaker, {0, 0});
      bubble.ShowTerm("tut_d_villager_2");
      SceneObject& button = AddWorldButton(root, "button", {0, 0}, "Ui/icon_worker").Object();
      session.Wait(0.5);
      for (SceneObject* shape : {&board, &bubble.balloon->Object(), &button.Child("look/canvas")}) {
        SCOPED_TRACE(shape->Path());
        // A bubble that finds no room below the HUD is not drawn, as its speaker is hidden.
        if (!shape->IsActive()) continue;
        for (const Ref<RectTransform>& part : parts) {
          if (part && part->Object().IsActive()) {
            EXPECT_FALSE(OnScreen(*shape).Overlaps(Shown(*part))) << part->Object().Path();
          }
        }
      }
      root.Destroy();
      speaker.Destroy();
    }
  }
}

TEST_F(HudTest, BoardsRiseOffTheBottomButtonsAndTheBagsCount) {
  Start({"quest q_b_market", R"({"showBtnBag": true, "showBtnShop": true})"});
  // The view has come back from its pan to the market's site, so that a board stays where it is
  // put on the screen.
  session.Wait(8);
  // Nothing of the world's own stands in the way, nor the guide's ring: a board that would rise
  // onto a pad or another card stays where it is.
  FindObject("Map")->SetActive(false);
  FindObject("Guide")->SetActive(false);
  const HudCover& cover = HudCover::Instance();
  const Rect bag = Shown(RectTransform::Of(Hud().buttonBag->Object()));
  const Rect fill = Shown(RectTransform::Of(Hud().txtStorage->Object()));
  const Rect shop = Shown(RectTransform::Of(Hud().buttonShop->Object()));
  const std::pair<const char*, Vec2> places[] = {
      {"on the bag's button", bag.Centre()},
      {"on the bag's count", fill.Centre()},
      {"on the shop's button", shop.Centre()},
  };
  for (const auto& [name, pixel] : places) {
    SCOPED_TRACE(name);
    SceneObject& root = Scenes::Active().AddChild("board", Camera::ScreenToWorld(pixel));
    SceneObject& board = AddWorldCard(root, {300, 120});
    session.Wait(0.5);
    for (const Ref<RectTransform>& part : cover.bottom) {
      if (!part->Object().IsActive()) continue;
      EXPECT_FALSE(OnScreen(board).Overlaps(Shown(*part))) << part->Object().Path();
    }
    EXPECT_GE(OnScreen(board).min.y, 0);
    root.Destroy();
  }
}

TEST_F(HudTest, BubblesKeepClearOfTheHudAndTheBoardsAtOnce) {
  Start({"quest q_b_market", R"({"showBtnBag": true})"});
  session.Wait(3);
  const HudCover& cover = HudCover::Instance();
  const Rect card = Shown(*cover.top[1]);
  const Rect bag = Shown(RectTransform::Of(Hud().buttonBag->Object()));
  const Rect fill = Shown(RectTransform::Of(Hud().txtStorage->Object()));
  const float perUnit = Camera::WorldToScreen({1, 0}).x - Camera::WorldToScreen({0, 0}).x;
  struct Case {
    const char* name;
    /// Where the speaker stands, in pixels.
    Vec2 speaker;
    /// Where a board stands that is not his, if any.
    std::optional<Vec2> board;
  };
  // A villager behind the bag's button, and one below the board of a building that stands
  // just under the quest card, where his bubble can rise off the board only into the card.
  const Vec2 underCard{card.Centre().x, card.min.y - 0.4f * perUnit};
  for (const Case& placed : {Case{"behind the bag's button", bag.Centre(), std::nullopt},
                             Case{"behind the bag's count", fill.Centre(), std::nullopt},
                             Case{"below a board under the quest card",
                                  underCard - Vec2{0, 1.3f * perUnit}, underCard}}) {
    SCOPED_TRACE(placed.name);
    SceneObject& speaker =
        Scenes::Active().AddChild("speaker", Camera::ScreenToWorld(placed.speaker));
    SceneObject* board = nullptr;
    if (placed.board) {
      SceneObject& root = Scenes::Active().AddChild("board", Camera::ScreenToWorld(*placed.board));
      board = &AddWorldCard(root, {450, 120});
    }
    BubbleText& bubble = AddBubble(speaker, {0, 0});
    bubble.ShowTerm("tut_d_villager_2");
    session.Wait(0.5);
    // Where no way off both lies within its tail's reach, it is not drawn.
    if (bubble.balloon->Object().IsActive()) {
      const Rect balloon = OnScreen(bubble.balloon->Object());
      for (const Rect& part : cover.Parts()) EXPECT_FALSE(balloon.Overlaps(part));
      EXPECT_FALSE(balloon.Overlaps(fill));
      if (board) EXPECT_FALSE(balloon.Overlaps(OnScreen(*board)));
      EXPECT_GE(balloon.min.y, 0);
      EXPECT_LE(balloon.max.y, Screen::Size().y);
    }
    speaker.Destroy();
    if (board) board->Parent()->Destroy();
    session.Wait(0.1);
  }
}

TEST_F(HudTest, BubblesKeepClearOfThePadsBoardsButtonsAndBubblesOfTheWorld) {
  Start({"quest q_b_market"});
  // The view has come back from its pan to the market's site.
  session.Wait(8);
  const auto onScreen = [](SceneObject& object) {
    const auto* sprite = object.Find<SpriteRenderer>();
    return sprite ? OnScreen(object.World().Apply(*sprite->LocalBounds())) : OnScreen(object);
  };
  const Rect view = Camera::View();
  const Vec2 middle = view.Centre();
  const Vec2 byTheRight{view.max.x - 1.2f, middle.y};
  // Where a pad, a board, a button or another speaker's bubble stood, and where the speaker stood
  // below it, as a villager who says that the storehouse is full before its board. Some leave no
  // room beside the speaker, where the bubble is not drawn rather than drawn apart from him.
  enum class Kind { Pad, Board, TallBoard, Button, Bubble };
  struct Case {
    const char* name;
    Vec2 board;
    Vec2 speaker;
    Kind kind;
    bool mayHide = false;
  };
  for (const Case& shown :
       {Case{"before a board", middle, middle - Vec2{0, 0.9f}, Kind::Board},
        Case{"beside a board", middle, middle + Vec2{2, -0.5f}, Kind::Board},
        Case{"by the right edge", byTheRight, byTheRight - Vec2{0, 0.9f}, Kind::Board},
        Case{"before a button", middle, middle - Vec2{0, 1}, Kind::Button},
        Case{"before another speaker", middle, middle - Vec2{0.5f, 0.6f}, Kind::Bubble},
        Case{"before a pad", middle + Vec2{0.3f, 0.6f}, middle, Kind::Pad},
        Case{"under a tall board", middle + Vec2{0, 1.2f}, middle, Kind::TallBoard, true},
        Case{"under the side of a tall board", middle + Vec2{0.5f, 1.2f}, middle, Kind::TallBoard,
             true}}) {
    SCOPED_TRACE(shown.name);
    SceneObject& root = Scenes::Active().AddChild("board", shown.board);
    SceneObject& speaker = Scenes::Active().AddChild("speaker", shown.speaker);
    const auto other = [&root](Kind kind) -> SceneObject& {
      if (kind == Kind::Pad) return AddPad(root, "take");
      if (kind == Kind::Board) return AddWorldCard(root, {450, 170});
      if (kind == Kind::TallBoard) return AddWorldCard(root, {260, 300});
      if (kind == Kind::Button) {
        return AddWorldButton(root, "button", {0, 0}, "Ui/icon_worker")
            .Object()
            .Child("look/canvas");
      }
      BubbleText& before = AddBubble(root, {0, 0});
      before.ShowTerm("tut_d_villager_2");
      return before.balloon->Object();
    };
    SceneObject& board = other(shown.kind);
    BubbleText& bubble = AddBubble(speaker, {0, 0});
    bubble.ShowTerm("tut_d_villager_2");
    session.Wait(0.5);
    if (!shown.mayHide) EXPECT_TRUE(bubble.balloon->Object().IsActive());
    if (bubble.balloon->Object().IsActive()) {
      const Rect balloon = onScreen(bubble.balloon->Object());
      EXPECT_FALSE(balloon.Overlaps(onScreen(board)));
      EXPECT_GE(balloon.min.x, 0);
      EXPECT_LE(balloon.max.x, Screen::Size().x);
      // Its tail still points at the speaker.
      const float said = Camera::WorldToScreen(shown.speaker).x;
      EXPECT_NEAR(onScreen(bubble.tail->Object()).Centre().x, said, kTailSlack);
    }
    root.Destroy();
    speaker.Destroy();
    session.Wait(0.1);
  }
}

TEST_F(HudTest, ABubbleWhoseSpeakerIsOffTheScreenIsNotDrawn) {
  Start({"quest q_b_market"});
  session.Wait(3);
  // Beyond each side of the screen, by more than the camera drifts in a moment.
  for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}}) {
    SCOPED_TRACE(testing::Message() << "beyond " << side.x << ", " << side.y);
    const Rect view = Camera::View();
    const Vec2 place = view.Centre() + side * (view.Size() / 2.f + Vec2{1.5f, 1.5f});
    SceneObject& speaker = Scenes::Active().AddChild("speaker", place);
    BubbleText& bubble = AddBubble(speaker, {0, 0});
    bubble.ShowTerm("tut_d_villager_2");
    session.Wait(0.5);
    EXPECT_FALSE(bubble.balloon->Object().IsActive());
    // It comes as soon as he does.
    speaker.SetPosition(Camera::View().Centre());
    session.Wait(0.1);
    EXPECT_TRUE(bubble.balloon->Object().IsActive());
    speaker.Destroy();
    session.Wait(0.1);
  }
}

TEST_F(HudTest, TheFramingShowsTheVillagerToTapAndHisButtonClearOfTheHud) {
  Start({"quest q_si_wood", "land land_rocks", "built storage_house", "item Wood 140",
         "item Rock 170", "item Plank 20",
         R"({"playerStorage": {"aIWorkers": [{"id": "worker_1", "isAppear": true}]}})"});
  session.WaitUntil([] { return LinePath::Instance().IsPointShown(); }, "the hint");
  const AIWorker& villager = *World().aiWorkers.Find("worker_1");
  const auto figure = [&] {
    const Skeleton& body = *villager.anim->skeleton;
    return OnScreen(body.Object().World().Apply(body.RestBounds()));
  };
  const auto button = [&] {
    return Shown(RectTransform::Of(villager.btnWork->Child("look/canvas")));
  };
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{768, 1024}}) {
    Screen::Resize(width, height);
    // Where the player walks up to him from below and from either side: from where the top of
    // the screen shows him first, under the quest card or the carried items, to where he stands
    // beside him.
    for (const Vec2 offset : {Vec2{-2.5f, -3.5f}, Vec2{0, -3.5f}, Vec2{2.5f, -3.5f},
                              Vec2{-4.5f, -6}, Vec2{-2.5f, -6}, Vec2{0, -6}, Vec2{2.5f, -6},
                              Vec2{-4.5f, -8}, Vec2{-2.5f, -8}, Vec2{0, -8}, Vec2{2.5f, -8}}) {
      SCOPED_TRACE(testing::Message()
                   << width << "x" << height << " from " << offset.x << ", " << offset.y);
      PlayerController::Instance().Object().SetPosition(villager.Position() + offset);
      session.Wait(3);
      ASSERT_TRUE(Camera::View().Contains(villager.Position()));
      for (const Rect& part : HudCover::Instance().Parts()) {
        EXPECT_FALSE(figure().Overlaps(part));
        if (villager.btnWork->IsActive()) EXPECT_FALSE(button().Overlaps(part));
      }
    }
  }
}

/// A villager who stands where his button would lie over the storage's has it on his other side:
/// a player who tapped the one, as the villager walked up, opened the other.
TEST_F(HudTest, AVillagersButtonGoesToHisOtherSideOffABuildingsButton) {
  Start({"quest q_u_storage_2", "land land_rocks", "built storage_house", "built worker_house_1",
         R"({"playerStorage": {"aIWorkers": [{"id": "worker_1", "isAppear": true}]}})"});
  session.Wait(3);
  AIWorker& villager = *World().aiWorkers.Find("worker_1");
  villager.agent->SetEnabled(false);
  PlayerController::Instance().Object().SetPosition(
      FindObject("storage_house/take_pad")->Position());
  session.Wait(2);
  SceneObject* storage = FindObject("storage_house/button");
  ASSERT_TRUE(storage);
  const auto shown = [](SceneObject& button) {
    return Shown(RectTransform::Of(button.Child("look/canvas")));
  };
  // His button's own place, to his left, lies on the storage's.
  villager.Object().SetPosition(villager.Position() + storage->Position() -
                                villager.btnWork->Position());
  PlayerController::Instance().Object().SetPosition(villager.Position() + Vec2{0.5f, -1});
  session.Wait(1);
  ASSERT_TRUE(villager.btnWork->IsActive());
  ASSERT_TRUE(storage->IsActive());
  EXPECT_FALSE(shown(*villager.btnWork).Overlaps(shown(*storage)));
  EXPECT_GT(villager.btnWork->Position().x, villager.Position().x);
  // Away from it, it is back on his left.
  villager.Object().SetPosition(villager.Position() + Vec2{-3, 0});
  PlayerController::Instance().Object().SetPosition(villager.Position() + Vec2{0, -1});
  session.Wait(1);
  ASSERT_TRUE(villager.btnWork->IsActive());
  EXPECT_LT(villager.btnWork->Position().x, villager.Position().x);
}

TEST_F(HudTest, TheFramingShowsTheCostOfTheSiteHeStandsAtClearOfTheHud) {
  // Short of what it asks, so that the guide leads away to where that comes from, and the framing
  // follows the guide no more.
  Start({"quest q_b_plankFactory", "item Wood 2"});
  Building& site = *World().buildings.Find("plank_factory");
  session.WaitUntil([&] { return site.triggerObj->IsActive(); }, "the site's pad");
  RectTransform& board =
      RectTransform::Of(*site.requireContainer->Get<RequireContainer>().gridNormal);
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{768, 1024}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Screen::Resize(width, height);
    // He walks up from below and stops as soon as his figure covers the pad's lower edge, as a
    // player does.
    const Vec2 below = site.triggerObj->Position() - Vec2(0, 4);
    const auto isOn = [&site](Vec2, Vec2) { return site.isPlayerEnter; };
    for (int tries = 0; tries < 3 && !WalkFrom(below, {0, 1}, 3, isOn);) ++tries;
    session.Wait(3);
    ASSERT_TRUE(site.isPlayerEnter);
    for (const Rect& part : HudCover::Instance().Parts()) {
      EXPECT_FALSE(Shown(board).Overlaps(part));
    }
  }
}

/// A station whose countdown would stand under a neighbour's sign, as the axe's once stood behind
/// the market.
TEST_F(HudTest, AStationsCountdownSlidesOutFromUnderTheMarketsSign) {
  // Where the countdown's card lies over the sign's.
  constexpr Vec2 kBehindTheMarket{2.2f, 5.6f};
  Start({"quest q_b_forge", "land land_rocks", "built market"});
  session.Wait(3);
  auto& station = FindObject("station_axe")->Get<AdvertStation>();
  SceneObject& market = *FindObject("market");
  station.Object().SetPosition(market.Position() + kBehindTheMarket);
  station.SetStartTime(Time::Now());
  station.SetupTut();
  SceneObject& countdown = station.restObj->Child("countdown/tag");
  for (const auto& [width, height] :
       {std::pair{540, 960}, std::pair{768, 1024}, std::pair{1080, 1920}}) {
    Screen::Resize(width, height);
    for (const Vec2 offset : {Vec2{0, -2.5f}, Vec2{0, -4}, Vec2{-2, -4}, Vec2{2, -5}}) {
      SCOPED_TRACE(testing::Message()
                   << width << "x" << height << " from " << offset.x << ", " << offset.y);
      PlayerController::Instance().Object().SetPosition(market.Position() + offset);
      session.Wait(2);
      const Rect sign = Shown(RectTransform::Of(*FindObject("market/sign/sells_everything/card")));
      const Rect tag = Shown(RectTransform::Of(countdown));
      // Far enough apart at any size of the screen that each is seen to be its own.
      const float gap = 0.1f * Length(Camera::WorldToScreen().xAxis);
      EXPECT_FALSE(tag.Overlaps(sign.Grown(gap)));
      for (const Rect& part : HudCover::Instance().Parts()) EXPECT_FALSE(tag.Overlaps(part));
      EXPECT_TRUE(Rect({0, 0}, Screen::Size()).Contains(tag.Centre()));
      // It still stands by its own station.
      const float below = Camera::WorldToScreen(station.Position()).x;
      EXPECT_LE(std::abs(tag.Centre().x - below), tag.Size().x);
    }
  }
}

/// The cart of the plank quest with its load shown, and the plank counter beside which it goes.
class CartLoadTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start({"quest q_c_plank_20", "item Wood 40", "item Plank 4"});
    session.Wait(3);
    cart = &FindObject("station_cart")->Get<AdvertStation>();
    cart->SetupTut();
    planks = Shown(RectTransform::Of(Hud().GetItemTransform(ItemType::Plank)));
  }
  SceneObject& Load() const { return cart->appearanceObj->Child("load/tag"); }
  /// Keeps the cart for half a second, frame by frame as the camera moves, where the point `share`
  /// of its drawing (0 to 1 across and up) lies at the screen's pixel `pixel`.
  void KeepCartAt(Vec2 pixel, Vec2 share) {
    constexpr double kHeld = 0.5;
    const Skeleton& rig = *cart->anim->skeleton;
    for (double held = 0; held < kHeld; held += playtest::Session::kFrame) {
      const Rect drawn = rig.Object().World().Apply(rig.RestBounds());
      const Vec2 point = drawn.min + drawn.Size() * share;
      cart->Object().SetPosition(cart->Position() + Camera::ScreenToWorld(pixel) - point);
      session.Step();
    }
  }

  AdvertStation* cart = nullptr;
  Rect planks;
};

TEST_F(CartLoadTest, ACartsLoadSlidesOutFromUnderTheCarriedItems) {
  ASSERT_TRUE(Load().IsActive());
  // Where the cart stood as its load lay over the plank counter, as long as the player liked:
  // the cart in view just below the counter, its load over it, wherever the camera goes.
  KeepCartAt({planks.Centre().x - 40, planks.min.y}, {0.5f, 1});
  const Rect tag = Shown(RectTransform::Of(Load()));
  for (const Rect& part : HudCover::Instance().Parts()) EXPECT_FALSE(tag.Overlaps(part));
  EXPECT_TRUE(Rect({0, 0}, Screen::Size()).Contains(tag.Centre()));
}

/// A cart off the side of the screen keeps its load there: pulled in beside the counters, it lay
/// apart from anything and looked like a button of the HUD.
TEST_F(CartLoadTest, ACartsLoadStaysWithACartOffTheScreen) {
  ASSERT_TRUE(Load().IsActive());
  // The cart wholly past the right edge, its load at the height of the counters.
  KeepCartAt({Screen::Size().x + 10, planks.min.y}, {0, 1});
  EXPECT_FALSE(Shown(RectTransform::Of(Load())).Overlaps(Rect({0, 0}, Screen::Size())));
}

TEST_F(HudTest, TheStoredLevelOnlyRisesAndTheBarEndsFull) {
  Start({"quest q_b_market"});
  const std::vector<float>& thresholds = DataFactory::Instance().GetAccountLevelExp();
  TopPlayerInfo& info = *Hud().topPlayerInfo;
  const auto reach = [](float exp) {
    SavedPlayer().accountExp = exp;
    Send(KyrMessageType::OnUpdatePlayerInfo);
  };
  reach((thresholds[1] + thresholds[2]) / 2);
  EXPECT_EQ(info.lvtxt->Text(), "3");
  EXPECT_FLOAT_EQ(info.sliderLv->Value(), 0.5f);
  reach(0);
  EXPECT_EQ(SavedPlayer().levelAccount, 3);
  reach(thresholds.back());
  EXPECT_EQ(info.sliderLv->Value(), 1);
}

TEST_F(HudTest, TheJoystickHintWaitsForAnIdlePlayerWithNoWindowOpen) {
  Start({"quest q_b_market"});
  finger.Tap("HomePanel/settings");
  session.Wait(13);
  finger.Tap("SettingPanel/close");
  session.Wait(6);
  EXPECT_FALSE(FindObject("JoystickHint"));
  session.Wait(6);
  EXPECT_TRUE(FindObject("JoystickHint"));
  finger.Drag({270, 300}, {330, 300}, 0.3);
  EXPECT_FALSE(FindObject("JoystickHint"));
}

/// What the hint draws on the screen at this moment: its base, the words of its label, the handle
/// and the hand.
std::vector<Rect> DrawnHint(SceneObject& hint) {
  const Affine toScreen = hint.FindInParents<Canvas>()->ToScreen();
  std::vector<Rect> parts;
  for (const char* part : {".", "label", "handle", "handle/hand"}) {
    const RectTransform& frame = RectTransform::Of(hint.Child(part));
    const Rect place = toScreen.Apply(frame.WorldRect());
    const auto* label = hint.Child(part).Find<Label>();
    const float perUnit = place.Size().x / frame.Size().x;
    parts.push_back(label ? Rect::Around(place.Centre(), label->TextSize() * perUnit) : place);
  }
  return parts;
}

TEST_F(HudTest, TheJoystickHintLeavesThePlayerInViewWhereTheViewHasRisen) {
  Start({"quest q_b_market"});
  // As far as the framing rises to show a guide circle beside the quest card.
  CameraController::Instance().playervcam->offset.y += 4.5f;
  session.Wait(8);
  Send(KyrMessageType::OnShowTutJoystick);
  session.Wait(0.5);
  SceneObject& hint = *FindObject("JoystickHint");
  const Skeleton& body = *PlayerController::Instance().anim->skeleton;
  const Rect rest = body.Object().World().Apply(body.RestBounds());
  const Rect player = OnScreen(rest);
  // Through a whole swing of the hand.
  for (int moment = 0; moment < 8; ++moment) {
    for (const Rect& drawn : DrawnHint(hint)) EXPECT_FALSE(drawn.Overlaps(player));
    session.Wait(0.35);
  }
}

TEST_F(HudTest, TheJoystickHintHidesNoBoardBubblePadRingOrResource) {
  Start({"quest q_b_market"});
  const auto drawn = [](SceneObject& object) {
    std::optional<Rect> span;
    for (SpriteRenderer* sprite : object.FindAll<SpriteRenderer>()) {
      if (!sprite->Object().IsActive() || !sprite->IsEnabled()) continue;
      const Rect place =
          Camera::WorldToScreen().Apply(sprite->Object().World().Apply(*sprite->LocalBounds()));
      span = span ? span->Including(place.min).Including(place.max) : place;
    }
    if (auto* frame = object.Find<RectTransform>()) {
      span = Camera::WorldToScreen().Apply(frame->WorldRect());
    }
    return span.value_or(Rect{});
  };
  // Each puts what the hint must leave in view where the hint rests, for a while, and gives what
  // is drawn.
  const std::map<std::string, std::function<SceneObject&(SceneObject&, Vec2)>> cases{
      {"a board",
       [](SceneObject& place, Vec2) -> SceneObject& { return AddWorldCard(place, {290, 170}); }},
      {"a bubble",
       [](SceneObject& place, Vec2) -> SceneObject& {
         BubbleText& bubble = AddBubble(place, {0, -0.5f});
         bubble.ShowTerm("tut_d_villager_2");
         return bubble.balloon->Object();
       }},
      {"a pad", [](SceneObject& place, Vec2) -> SceneObject& { return AddPad(place, "take"); }},
      {"the guide's ring",
       [](SceneObject&, Vec2 spot) -> SceneObject& {
         SceneObject& point = LinePath::Instance().triggerPoint->Object();
         point.SetActive(true);
         point.SetPosition(spot);
         return point.Child("ring");
       }},
      {"a tree",
       [](SceneObject&, Vec2 spot) -> SceneObject& {
         SceneObject& tree = *FindObject("home_tree_1");
         tree.SetPosition(spot);
         return tree;
       }},
  };
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{768, 1024}}) {
    Screen::Resize(width, height);
    for (const auto& [name, put] : cases) {
      SCOPED_TRACE(testing::Message() << name << " at " << width << "x" << height);
      session.Wait(3);
      Send(KyrMessageType::OnShowTutJoystick);
      session.Wait(0.2);
      SceneObject& hint = *FindObject("JoystickHint");
      const Affine toScreen = hint.FindInParents<Canvas>()->ToScreen();
      RectTransform::Of(hint).Place(FindObject("HudCanvas")->Get<JoyStickTut>().restingPlace);
      const Rect resting = toScreen.Apply(RectTransform::Of(hint).WorldRect());
      const Vec2 spot = Camera::ScreenToWorld(resting.Centre());
      SceneObject& place = Scenes::Active().AddChild("place", spot);
      const Vec2 tree = FindObject("home_tree_1")->Position();
      SceneObject& shown = put(place, spot);
      session.Wait(0.5);
      ASSERT_TRUE(drawn(shown).Overlaps(resting));
      // Through a whole swing of the hand.
      for (int moment = 0; moment < 6; ++moment) {
        const Rect kept = drawn(shown);
        for (const Rect& part : DrawnHint(hint)) EXPECT_FALSE(part.Overlaps(kept));
        session.Wait(0.3);
      }
      place.Destroy();
      LinePath::Instance().triggerPoint->Object().SetActive(false);
      FindObject("home_tree_1")->SetPosition(tree);
      finger.Drag({270, 300}, {275, 300}, 0.1);
    }
  }
}

TEST_F(HudTest, TheLoginRewardIsFirstOfferedWhenTheShipsQuestIsClaimed) {
  Start({"quest q_b_ship_lv1"});
  Quests().CheckQuest("q_b_ship_lv1");
  EXPECT_FALSE(FindObject("DailyRewardWindow"));
  Quests().DoneQuest();
  EXPECT_TRUE(FindObject("DailyRewardWindow"));
}

TEST_F(HudTest, ChangingTheLanguageLeavesNoEnglishWordOnTheScreen) {
  Start({"quest q_b_market", "item Wood 3"});
  for (const auto window : {&PanelManager::shopWindow, &PanelManager::bagPanel,
                            &PanelManager::panelDailyReward, &PanelManager::settingPanel}) {
    OpenWindow(window);
  }
  session.Wait(1);
  std::map<Label*, std::string> worded;
  for (Label* label : playtest::VisibleLabels()) {
    const std::string text = label->PlainText();
    const bool isThePlayers = label->Object().name == "id" || text == "Hei";
    const auto isLetter = [](unsigned char character) { return std::isalpha(character) != 0; };
    if (!isThePlayers && std::ranges::count_if(text, isLetter) > 2) worded[label] = text;
  }
  ASSERT_GT(worded.size(), 20u);
  Localization::SetLanguage("Spanish");
  for (const auto& [label, english] : worded) EXPECT_NE(label->PlainText(), english);
}

}  // namespace
}  // namespace game
