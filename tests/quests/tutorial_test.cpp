/*
 * Drives a game session through stories, quest hints, guided panels and first gifts, and checks
 * where the player is led and what the save keeps. Each test starts a session from a list of
 * givens such as a quest, a built place or items in the bag, then lets game time pass with waits
 * and steps, because hints, camera pans and windows need updates to appear. Most of the checks go
 * through one shared guide, LinePath, whose target, trail and marker the tests read after tapping,
 * walking or changing the bag. Tables of cases repeat the same walk for several places or tools,
 * quitting the session between cases that share one test body.
 */
#include "combat/enemies/enemy.h"
#include "combat/enemies/group_enemy.h"
#include "core/camera/camera_controller.h"
#include "core/flow/game_manager.h"
#include "core/ui/panel_manager.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "home/hud/home_panel.h"
#include "home/hud/top_player_info.h"
#include "home/offers/offer_panels.h"
#include "player/boosts/harvest_boost_controller.h"
#include "player/player_controller.h"
#include "player/props/item_prop.h"
#include "player/props/world_drop.h"
#include "player/resources/mineral.h"
#include "playtest/fixture.h"
#include "quests/gifts/first_gifts.h"
#include "quests/quest_controller.h"
#include "quests/quest_scriptable.h"
#include "quests/story/story_canvas.h"
#include "quests/tutorials/guide_trail.h"
#include "quests/tutorials/line_path.h"
#include "quests/tutorials/pickups.h"
#include "quests/tutorials/tut_steps.h"
#include "quests/tutorials/tut_variants.h"
#include "scenes/quests/story_window.h"
#include "support/game_test.h"
#include "world/factories/product_house.h"
#include "world/mission_house/mission_house.h"

namespace game {
namespace {

using playtest::FindObject;
using playtest::FindObjects;
using playtest::IsTextVisible;

class TutorialTest : public GameTest {
 protected:
  // Reads the marker's place at the moment of the call, so a test calls it again after anything
  // that may have moved the guide.
  static Vec2 GuidePoint() { return LinePath::Instance().triggerPoint->Position(); }
  static SceneObject& MapObject(const std::string& path) {
    return Scenes::Active().Child("Map/" + path);
  }
  // Looked up on each call instead of being kept, since the crafting test restarts the session
  // between two uses and would otherwise hold an object of the earlier one.
  static MissionHouse& Forge() { return MapObject("mission_house").Get<MissionHouse>(); }
};

TEST_F(TutorialTest, AStoryIsTappedThroughLineByLineAndToldOnce) {
  Start({"quest q_c_wood_10", "story"});
  session.Wait(2.5);
  const Ref<StoryCanvas> story = FindObject("Story_rescue")->Get<StoryCanvas>();
  int endings = 0;
  story->eventStory.AddListener(*story, [&endings] { ++endings; });
  // The freeze lasts as long as the story does, and the check after the ending expects it to be
  // lifted again.
  EXPECT_TRUE(PlayerController::Instance().isFreeze);

  // The third tap comes while the last line is fading in, and only completes it.
  for (int i = 0; i < 3; ++i) story->OnTouchScreen();
  EXPECT_EQ(endings, 0);
  EXPECT_TRUE(IsTextVisible("Take my axe"));
  // One of these three calls ends the story; the others reach a story that is over and must not
  // raise the event again, so the count stays at 1.
  story->OnTouchScreen();
  story->OnTouchScreen();
  story->BtnSkip();
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(PlayerController::Instance().isFreeze);

  // The axe is handed over after the story's save, so the event is played again.
  session.Step();
  session.Kill();
  session.Start();
  session.Wait(4);
  // The story itself must not come back after the restart, yet what it leads to, the axe and the
  // guide, must still arrive.
  EXPECT_FALSE(FindObject("Story_rescue"));
  EXPECT_TRUE(SavedPlayer().axe.isUnlock);
  EXPECT_TRUE(LinePath::Instance().IsShow());
}

TEST_F(TutorialTest, AStoryScrollsItsPicturesAndSpeechAwayWholeAndNeverCutsOne) {
  Start({"quest q_c_coin_20"});
  // Goes through every story of the book, opening each window directly, so a newly added story is
  // covered without a change here.
  for (const auto& [name, lines] : Content<StoryBook>().stories) {
    SCOPED_TRACE(name);
    PanelManager::Instance().CreatePanel(StoryWindow(name));
    const StoryCanvas& story = FindObject("Story_" + name)->Get<StoryCanvas>();
    // Counts the lines told so far, so the newest one is lines[shown - 1] and the window's opening
    // line is checked before any tap.
    for (std::size_t shown = 1; shown <= lines.size(); ++shown) {
      session.Wait(1);
      const Rect view = story.scrollview->WorldRect();
      for (const char* part : {"picture", "speech"}) {
        for (SceneObject* object : FindObjects(fmt::format("Story_{}/{}", name, part))) {
          const Rect drawn = RectTransform::Of(*object).WorldRect();
          // Y grows upwards, so a part is cut when its bottom is below the view's top edge and its
          // top is above it, each by more than one unit. With the edge at 100, a part from 90 to
          // 120 is cut, while one from 99.5 to 120 counts as gone and one from 80 to 100.5 as
          // whole.
          const bool isCut = drawn.min.y < view.max.y - 1 && drawn.max.y > view.max.y + 1;
          EXPECT_FALSE(isCut) << part << " of line " << shown;
        }
      }
      // A new picture turns the page: what was said before it has gone up out of the view.
      if (!lines[shown - 1].picture.empty()) {
        // Stops short of the newest line: with three shown, the speeches at 0 and 1 must be out of
        // view while the one at 2 stays.
        for (std::size_t earlier = 0; earlier + 1 < shown; ++earlier) {
          SceneObject& speech = story.scriptObjs[earlier]->Object().Child("speech");
          EXPECT_GE(RectTransform::Of(speech).WorldRect().min.y, view.max.y - 1)
              << "line " << earlier + 1 << " above line " << shown;
        }
      }
      // The last line gets no further tap; its window is destroyed below instead, so that the next
      // story starts with an empty container.
      if (shown < lines.size()) finger.Tap("story_page");
    }
    PanelManager::Instance().panelContainer->DestroyChildren();
    session.Step();
  }
}

TEST_F(TutorialTest, TheStarsOfAClaimFlyBelowTheStoryButAWindowsCoinsFlyOverIt) {
  Start({"quest q_c_wood_10", "story"});
  session.Wait(2.5);
  SceneObject& story = *FindObject("Story_rescue");
  Quests().AwardExp();
  // This coin starts from a button inside the story's window, whereas the stars of the award above
  // have no tie to it. That difference is what decides which side of the story each must fly on.
  ItemPropUI::SpawnUI("Coin", 1, story.Child("story_skip"), Hud().topPlayerInfo->lvtxt->Object(),
                      true, false, {});
  session.Wait(0.3);
  const std::vector<Canvas*> frontToBack = Canvas::FrontToBack();
  // The index in the front-to-back list, so a larger number lies further behind. With the story at
  // 1, an icon at 2 is covered by it and one at 0 flies over it.
  const auto depth = [&frontToBack](const SceneObject& object) {
    return std::ranges::find(frontToBack, object.FindInParents<Canvas>()) - frontToBack.begin();
  };
  const std::vector<SceneObject*> icons = FindObjects("ItemPropUI");
  ASSERT_FALSE(icons.empty());
  for (SceneObject* icon : icons) {
    const bool isStar = icon->Child("icon").Get<Image>().sprite->name.ends_with("Exp");
    // One equality covers both kinds: a star must lie behind the story, and any other icon must
    // not.
    EXPECT_EQ(depth(*icon) > depth(story), isStar);
  }
}

TEST_F(TutorialTest, ANewQuestsHintWaitsForTheRunningPan) {
  Start({"quest q_b_market"});
  // Catches the first quest's pan while it is still under way, so that the quest changes in the
  // middle of it.
  session.WaitUntil([] { return CameraController::Instance().IsCamMoving(); }, "the first hint");
  Quests().CheckQuest("q_b_market");
  Quests().DoneQuest();
  // The new quest is current by now, but its marker must hold back until the camera is free.
  EXPECT_FALSE(FindObject("guide_point"));
  session.Wait(5);
  EXPECT_TRUE(FindObject("guide_point"));
  // The marker has to show the second quest's place; a hint left over from the market would point
  // elsewhere.
  EXPECT_EQ(GuidePoint(), MapObject("main_house/build_zone").Position());
}

TEST_F(TutorialTest, TheTrailEndsOnArrivalAndTheCardBringsItBack) {
  Start({"quest q_b_mainHouse"});
  session.Wait(6);
  const LinePath& guide = LinePath::Instance();
  const Vec2 start = playtest::PlayerPosition();
  EXPECT_FALSE(guide.line->IsEmpty());
  finger.WalkTo(GuidePoint());
  // Walking back shows that arrival ends the trail for good: one that was merely hidden near the
  // goal would be drawn again at this distance.
  finger.WalkTo(start);
  EXPECT_TRUE(guide.line->IsEmpty());
  // Arrival takes away the trail but leaves the marker standing, so the goal can still be seen.
  EXPECT_TRUE(FindObject("guide_point"));
  finger.Tap("quest_button");
  EXPECT_FALSE(guide.line->IsEmpty());
}

TEST_F(TutorialTest, AUsedUpResourceHandsTheCircleToAGrownOneOfItsKind) {
  Start({"quest q_c_wood_10", "tool axe"});
  session.WaitUntil([] { return FindObject("guide_point"); }, "the hint");
  session.Wait(4);
  const Mineral* first = FindGrownResource(ItemType::Wood, playtest::PlayerPosition());
  ASSERT_TRUE(first);
  // Makes sure that the guide begins at this very tree, without which the later check that it
  // moved away would prove nothing.
  ASSERT_LT(Distance(GuidePoint(), first->Position()), 1.5f);
  finger.WalkTo(GuidePoint());
  // The test takes isCounting as the sign that the tree has been used up. Standing in the circle
  // is enough to have it cut, so no tap is needed.
  session.WaitUntil([first] { return first->isCounting; }, "the tree to fall", 20);
  session.Step();

  EXPECT_GT(Distance(GuidePoint(), first->Position()), 1.5f);
  // Searches from the guide's new place and not from the player's, so the test accepts whichever
  // grown tree the guide chose, as long as one stands there.
  const Mineral* next = FindGrownResource(ItemType::Wood, GuidePoint());
  ASSERT_TRUE(next);
  EXPECT_TRUE(IsGrown(*next));
  EXPECT_LT(Distance(GuidePoint(), next->Position()), 1.5f);
  EXPECT_FALSE(LinePath::Instance().line->IsEmpty());
}

/// Led to the villagers' stock for the wood that a site lacks, one who takes it all and is still
/// short is led on to the trees: the ring stayed on the emptied pad (15 s in a play).
TEST_F(TutorialTest, ALeadToTheStockGoesOnToTheTreesOnceTheStockIsTaken) {
  Start({"quest q_b_workerHouse", "tool axe",
         R"({"playerStorage": {"buildings": [{"id": "storage_house", "isAppear": true,
             "itemsDatas": [{"type": "Wood", "value": 50}]}]}})"});
  const SceneObject& storage = *FindObject("storage_house");
  // The guide may have no target for a while, hence the null check; the target may also be a part
  // of the storage house, hence IsWithin instead of a comparison.
  const auto isLedToTheStock = [&storage] {
    const SceneObject* target = LinePath::Instance().Target();
    return target && target->IsWithin(storage);
  };
  session.WaitUntil(isLedToTheStock, "a lead to the stock", 10);
  // Bound before the walk, because the guide's target changes once the stock is taken.
  const SceneObject& stock = *LinePath::Instance().Target();
  finger.WalkTo(stock.Position());
  session.WaitUntil([] { return Bag().Count(ItemType::Wood) >= 50; }, "the stock taken", 20);
  // The limit of 3 seconds is part of the check: a ring that lingers on the emptied pad fails here
  // even if it moves on later.
  session.WaitUntil(
      [] {
        const SceneObject* target = LinePath::Instance().Target();
        const auto* source = target ? target->Find<Mineral>() : nullptr;
        return source && source->itemType == ItemType::Wood;
      },
      "a lead on to the trees", 3);
}

/// Short of wood at the forge's site, on the quarry's island with its two lone trees far apart,
/// the player is led to a grove, where the next tree is at hand once one is cut.
TEST_F(TutorialTest, ASiteShortOfWoodLeadsToAGroveRatherThanALoneTree) {
  Start({"quest q_b_forge", "land land_rocks", "tool axe", "coins 0"});
  session.Wait(4);
  finger.WalkTo(FindObject("mission_house/build_zone")->Position());
  session.WaitUntil(
      [] {
        const SceneObject* target = LinePath::Instance().Target();
        return target && target->Find<Mineral>();
      },
      "a lead to wood", 10);
  const Mineral& tree = LinePath::Instance().Target()->Get<Mineral>();
  EXPECT_EQ(tree.itemType, ItemType::Wood);
  // A neighbour must be another tree, give wood, be grown already and stand less than 3 units
  // away, so a stump or a rock beside the tree does not make a grove.
  const auto isNeighbour = [&tree](const Mineral* other) {
    return other != &tree && other->itemType == ItemType::Wood && IsGrown(*other) &&
           Distance(other->Position(), tree.Position()) < 3;
  };
  EXPECT_TRUE(std::ranges::any_of(FindObject("Map")->FindAll<Mineral>(), isNeighbour))
      << "led to " << tree.Object().Path() << ", which stands alone";
}

/// One who comes to a site short of what it asks, past the trail to it, is told so and led to what
/// is short; the camera goes to look at it only where it lies off the screen. With a rock in view,
/// a pan took the site's board, which tells how much is still wanted, out of his sight just as he
/// read it.
TEST_F(TutorialTest, ASiteShortOfWhatLiesInViewLeavesTheCameraOnTheBoard) {
  struct Case {
    std::vector<std::string> givens;
    std::string site;
    ItemType shortOf;
    std::string told;
    // Whether the source that the guide picks is on the screen when the player reaches the site; a
    // pan is expected exactly when it is not.
    bool isInView;
  };
  // The bags decide what is short. The forge's player carries no wood, while the workshop's has
  // 109 wood and 5 rock, so that stone is what he is told of.
  const std::array cases{
      Case{{"quest q_b_forge", "land land_rocks", "tool axe", "coins 0"},
           "mission_house/build_zone",
           ItemType::Wood,
           "I need more wood.",
           false},
      Case{{"quest q_b_stoneWorkshop", "land land_rocks", "item Rock 5", "item Wood 109"},
           "stone_workshop/build_zone",
           ItemType::Rock,
           "I need more stone.",
           true},
  };
  for (const Case& shortAt : cases) {
    // The givens go in before the session starts, as each case needs its own save from the first
    // frame on.
    for (const std::string& given : shortAt.givens) playtest::Give(session, given);
    session.Start();
    session.Wait(6);
    finger.WalkTo(FindObject(shortAt.site)->Position());
    const auto isLed = [&shortAt] {
      const SceneObject* target = LinePath::Instance().Target();
      const auto* source = target ? target->Find<Mineral>() : nullptr;
      return source && source->itemType == shortAt.shortOf;
    };
    session.WaitUntil([&shortAt] { return playtest::IsTextVisible(shortAt.told); }, shortAt.told,
                      10);
    ASSERT_TRUE(isLed()) << shortAt.site;
    const Vec2 pixel = Camera::WorldToScreen(LinePath::Instance().Target()->Position());
    // Checks the layout that the case relies on. If the map changed and the rock left the view,
    // the test stops here instead of blaming the camera for a rightful pan.
    ASSERT_EQ(Rect({0, 0}, Screen::Size()).Contains(pixel), shortAt.isInView) << shortAt.site;
    bool isPanned = false;
    // Looks at each frame for 3 seconds, since a pan could begin and end between two single looks.
    for (int frame = 0; frame < 3 / playtest::Session::kFrame; ++frame) {
      isPanned = isPanned || CameraController::Instance().IsCamMoving();
      session.Step();
    }
    EXPECT_EQ(isPanned, !shortAt.isInView) << shortAt.site;
    session.Quit();
  }
}

TEST_F(TutorialTest, TheTrailLaysNoDotOnAPadThatItCrosses) {
  // At the quarry, a way that runs past the forge over its pad, where the trail looked to end.
  Start({"quest q_b_plankFactory", "land land_rocks", "built mission_house"});
  session.Wait(4);
  const SceneObject& pad = *FindObject("mission_house/pay_pad");
  // Turns the sprite's own bounds into world coordinates, which are those of the trail's dots.
  const Rect drawn = pad.World().Apply(*pad.Get<SpriteRenderer>().LocalBounds());
  // Half the pad's width plus 3: for a pad 4 wide this is 5, which puts start and goal 3 units
  // outside its left and right edges at the height of its centre.
  const Vec2 across{drawn.Size().x / 2 + 3, 0};
  finger.WalkTo(drawn.Centre() - across);
  SceneObject* goal = nullptr;
  Scenes::Active().Instantiate("goal", [&](SceneObject& object) {
    object.SetPosition(drawn.Centre() + across);
    goal = &object;
  });
  LinePath::Instance().StartShowPath(*goal);
  const GuideTrail& trail = *LinePath::Instance().line;
  session.WaitUntil([&trail] { return !trail.Dots().empty(); }, "the trail", 10);
  const std::vector<GuideTrail::Dot> dots = trail.Dots();
  // Takes a dot beside the pad within its height, left for a negative side and right otherwise.
  // Dots above or below the pad count for neither.
  const auto isOnSide = [&](float side) {
    return std::ranges::any_of(dots, [&](const GuideTrail::Dot& dot) {
      return dot.place.y > drawn.min.y && dot.place.y < drawn.max.y &&
             (side < 0 ? dot.place.x < drawn.min.x : dot.place.x > drawn.max.x);
    });
  };
  // Guards the check below, which a trail that went round the pad would pass without having
  // crossed anything.
  ASSERT_TRUE(isOnSide(-1) && isOnSide(1)) << "the way does not cross the forge's pad";
  EXPECT_FALSE(std::ranges::any_of(dots, [&drawn](const GuideTrail::Dot& dot) {
    return drawn.Contains(dot.place);
  })) << "a dot lies on the forge's pad";
}

/// The item that the guide's target gives: a resource, or the pad of a factory that makes it.
std::optional<ItemType> ItemOf(const SceneObject& place) {
  if (const auto* resource = place.Find<Mineral>()) return resource->itemType;
  // The guide's target here is a pad beneath the factory, so the factory is sought among its
  // parents. A place that is neither resource nor factory, such as a build zone, gives no item.
  if (const auto* factory = place.FindInParents<ProductHouse>()) return factory->Kind().output;
  return std::nullopt;
}

// One delivery to the bag and the lead expected right after it. Steps add up, since nothing is
// taken out between them.
struct LeadStep {
  ItemsData carried;
  /// Where the guide goes next; none for the place itself.
  std::optional<ItemType> ledFor;
};

struct ShortPlace {
  // Doubles as the test's name in the suite, so it must be unique and free of spaces and
  // punctuation.
  const char* name;
  std::vector<std::string_view> givens;
  /// Where the player stops, which the hint points at.
  const char* place;
  ItemType ledFirst;
  std::vector<LeadStep> steps;
};

// Found by the test library when it prints a parameter, so a failure shows the place's name
// instead of raw bytes.
void PrintTo(const ShortPlace& place, std::ostream* out) { *out << place.name; }

class ShortPlaceTest : public TutorialTest, public testing::WithParamInterface<ShortPlace> {};

// Traced for the first place: 60 wood is not enough, so the lead stays on wood; 40 more make 100
// and turn it to rock; 50 rock cover the rest and lead back to the site. The ship starts with wood
// and planks in the bag, which leaves bread as its one shortage.
INSTANTIATE_TEST_SUITE_P(
    Places, ShortPlaceTest,
    testing::Values(ShortPlace{"Site",
                               {"quest q_b_sawmill", "land land_rocks"},
                               "sawmill/build_zone",
                               ItemType::Wood,
                               {{{ItemType::Wood, 60}, ItemType::Wood},
                                {{ItemType::Wood, 40}, ItemType::Rock},
                                {{ItemType::Rock, 50}, std::nullopt}}},
                    ShortPlace{"Sign",
                               {"quest q_l_farm", "land land_rocks", "coins 800",
                                "built plank_factory", "built stone_workshop"},
                               "land_farm",
                               ItemType::Plank,
                               {{{ItemType::Plank, 30}, ItemType::StoneBrick},
                                {{ItemType::StoneBrick, 15}, std::nullopt}}},
                    ShortPlace{"Ship",
                               {"quest q_b_ship_lv1", "land land_rocks", "land land_farm",
                                "item Wood 120", "item Plank 40", "built bread_factory"},
                               "ship/build_zone",
                               ItemType::Bread,
                               {{{ItemType::Bread, 15}, std::nullopt}}},
                    ShortPlace{"GivePad",
                               {"quest q_c_plank_20", "built plank_factory"},
                               "plank_factory/give_zone",
                               ItemType::Wood,
                               {{{ItemType::Wood, 12}, std::nullopt}}}),
    [](const testing::TestParamInfo<ShortPlace>& info) { return info.param.name; });

/// At a place that the hint points at and that lacks items, the guide leads to where the first
/// that he does not carry comes from, on to the next as his bag covers each, and back to the place
/// once he carries all it lacks.
TEST_P(ShortPlaceTest, TheGuideFollowsTheBag) {
  const ShortPlace& test = GetParam();
  for (const std::string_view given : test.givens) playtest::Give(session, given);
  Start();
  session.Wait(6);
  const LinePath& guide = LinePath::Instance();
  (void)finger.TryWalkTo(FindObject(test.place)->Position());
  session.WaitUntil([&] { return guide.Target() && ItemOf(*guide.Target()) == test.ledFirst; },
                    "the lead");
  for (const LeadStep& step : test.steps) {
    Bag().AddItem(step.carried.type, step.carried.value);
    // A single update must be enough for the guide to notice the bag's change.
    session.Step();
    ASSERT_TRUE(guide.Target());
    if (step.ledFor) {
      EXPECT_EQ(ItemOf(*guide.Target()), step.ledFor);
    } else {
      // Compares the objects themselves, as the place gives no item of its own by which to tell
      // it.
      EXPECT_EQ(guide.Target(), FindObject(test.place));
    }
  }
}

TEST_F(TutorialTest, TheFramingKeepsTheGuideClearOfTheQuestCard) {
  // Maps the object's rectangle through its canvas to the screen, so it can be compared with world
  // points projected by the camera.
  const auto screenBottom = [](const char* name) {
    SceneObject& object = *FindObject(name);
    const Rect rect = RectTransform::Of(object).WorldRect();
    return object.FindInParents<Canvas>()->ToScreen().Apply(rect).min.y;
  };
  Start({"quest q_b_mainHouse"});
  session.Wait(6);
  const Vec2 player = playtest::PlayerPosition();
  const Vec2 usual = Camera::Main()->Position();
  // Placed 1.5 units below the view's top edge, straight above the player, where the quest card
  // would cover the marker unless the camera shifts.
  SceneObject& spot = Scenes::Active().AddChild("spot", {player.x, Camera::View().max.y - 1.5f});
  LinePath::Instance().StartShowPath(spot);
  session.Wait(2);
  constexpr Vec2 kArrowTop{0, 2};
  // The hint and the button may end at different heights, so the marker must clear the lower of
  // the two.
  const float cardBottom = std::min(screenBottom("QuestCard/hint"), screenBottom("quest_button"));
  EXPECT_LT(Camera::WorldToScreen(spot.Position() + kArrowTop).y, cardBottom);
  // The shift must not buy a clear marker by pushing the player out of view.
  EXPECT_TRUE(Camera::View().Contains(player));

  // One that lies beyond the top of the screen leaves the framing as it was.
  spot.SetPosition(player + Vec2(0, 40));
  LinePath::Instance().StartShowPath(spot);
  session.Wait(2);
  // Compared with the position taken before any spot was shown, so the earlier shift must have
  // been undone as well.
  EXPECT_LT(Distance(Camera::Main()->Position(), usual), 0.05f);
  LinePath::Instance().HidePoint();
}

TEST_F(TutorialTest, TheFramingKeepsTheGuideClearOfTheButtonsAtTheBottom) {
  Start({"quest q_b_mainHouse", R"({"showBtnShop": true, "showBtnBag": true})"});
  session.Wait(6);
  SceneObject& shop = *FindObject("HomePanel/shop");
  // Measured anew on each call; the button's first place sets the spot, and the ring is tested
  // against where the button is after the camera has moved.
  const auto shopOnScreen = [&shop] {
    return shop.FindInParents<Canvas>()->ToScreen().Apply(RectTransform::Of(shop).WorldRect());
  };
  const Rect button = shopOnScreen();
  SceneObject& spot =
      Scenes::Active().AddChild("spot", Camera::ScreenToWorld({button.Centre().x, button.max.y}));
  LinePath::Instance().StartShowPath(spot);
  session.Wait(2);
  // A box reaching one world unit each way from the spot, projected corner by corner to the
  // screen. Since the spot began at the button's top edge, its lower half would overlap the button
  // had the framing stayed put.
  const Rect ring{Camera::WorldToScreen(spot.Position() - Vec2(1)),
                  Camera::WorldToScreen(spot.Position() + Vec2(1))};
  EXPECT_FALSE(ring.Overlaps(shopOnScreen()));
  EXPECT_TRUE(Camera::View().Contains(playtest::PlayerPosition()));
  LinePath::Instance().HidePoint();
}

TEST_F(TutorialTest, ACraftIsOfferedAfterARestartUntilItIsMade) {
  struct Case {
    const char* quest;
    MissionCraft tool;
    double price;
    // A function and not a reference, because the record is to be read from the save of the
    // session running at that moment, and the table is built before any has started.
    PlayerTool& (*record)();
  };
  const Case cases[] = {
      {"q_cr_pickaxe", MissionCraft::Pickaxe, 100,
       []() -> PlayerTool& { return SavedPlayer().pickaxe; }},
      {"q_cr_sword", MissionCraft::Sword, 300, []() -> PlayerTool& { return SavedPlayer().sword; }},
      {"q_cr_sickle", MissionCraft::Scythe, 500,
       []() -> PlayerTool& { return SavedPlayer().scythe; }},
      {"q_cr_shovel", MissionCraft::Shovel, 300,
       []() -> PlayerTool& { return SavedPlayer().shovel; }},
  };
  for (const Case& craft : cases) {
    SCOPED_TRACE(craft.quest);
    Start({fmt::format("quest {}", craft.quest), "land land_rocks", "built mission_house"});
    CloseLoginReward();
    session.Wait(2);
    EXPECT_TRUE(Forge().isWorking && Forge().uiCreateTool->IsActive());
    EXPECT_EQ(Forge().toolCraft, craft.tool);
    EXPECT_EQ(Forge().coinRequire, craft.price);
    EXPECT_EQ(GuidePoint(), Forge().triggerObj->Position());

    // Stands for a finished craft without paying for it: the tool is unlocked in the save and the
    // quest is reported. After the restart the forge must judge by these that it has nothing to
    // offer.
    craft.record().isUnlock = true;
    Quests().CheckQuest(craft.quest);
    session.Restart();
    EXPECT_FALSE(Forge().isWorking);
    session.Quit();
  }
}

TEST_F(TutorialTest, EveryQuestStartsPlayableAndShowsTheWay) {
  Start({"quest 1_0"});
  std::vector<std::string> ids;
  // Copies the ids as strings, since the loop quits the session that the quests were read from.
  // The subspan below drops both ends, so five quests leave those at 1 to 3; the list must hold at
  // least two.
  for (const QuestScriptable& quest : Quests().questScriptables) ids.push_back(quest.id);
  // The first and the last are stories that play by themselves.
  for (const std::string& id : std::span(ids).subspan(1, ids.size() - 2)) {
    SCOPED_TRACE(id);
    session.Quit();
    Start({"quest " + id, "story", "land land_rocks", "land land_farm", "land land_red_forest",
           "land land_ores", "built apple_field", "built potato_field", "built carrot_field"});
    CloseLoginReward();
    session.Wait(1.5);
    // Some quests open with a story and others do not, so the skip is tapped only if it is there.
    if (FindObject("story_skip")) finger.Tap("story_skip");
    // A quest may already be fulfilled by the givens, and then it needs no marker; either outcome
    // counts as a way on.
    EXPECT_TRUE(session.TryWaitUntil(
        [] { return FindObject("guide_point") || Quests().currentQuest->isComplete; }, 4));
    EXPECT_TRUE(Hud().Object().IsActive());
    // Steering succeeds only if the player is free to move, which shows that no story or window
    // still holds him.
    EXPECT_TRUE(finger.Steer({0, 1}));
    finger.Lift();
  }
}

TEST_F(TutorialTest, AGuidedPanelWithoutItsTargetClosesItself) {
  Start({"quest q_c_coin_20"});
  PanelManager& panels = PanelManager::Instance();
  for (const PanelTemplate& panel :
       {panels.tutPanelFirstAI, panels.tutPanelAiBuilding, panels.tutPanelEquipment}) {
    // The Ref turns empty once the overlay is destroyed, which is how the test sees that the panel
    // closed by itself.
    const Ref<SceneObject> overlay = panels.CreatePanel(panel, *panels.tutPanelContainer);
    session.Wait(0.6);
    EXPECT_FALSE(overlay) << panel.name;
  }

  // With the button there, it gets as far as the empty inventory.
  Hud().buttonInventory->Object().SetActive(true);
  panels.CreatePanel(panels.tutPanelEquipment, *panels.tutPanelContainer);
  finger.Tap("tut_button");
  session.Wait(0.6);
  EXPECT_FALSE(FindObject("TutPanelEquipment"));
  // The overlay is gone but the inventory it opened stays, so giving up the guidance does not shut
  // the player's window.
  EXPECT_TRUE(panels.IsWindowOpen());
}

TEST_F(TutorialTest, AnAxeThatLiesReadyIsShownAndPickedUp) {
  Start({"quest q_c_coin_20"});
  session.Wait(6);
  auto& step = Scenes::Active().AddChild("step").Add<Tt1_1>();
  step.pickupAxe = Scenes::Active().AddChild("axe", playtest::PlayerPosition() + Vec2(3, 0));
  // Hidden beforehand, so that its being visible later can come only from the step that is started
  // below.
  step.pickupAxe->SetActive(false);
  step.StartTut();
  session.Wait(2.1);
  EXPECT_TRUE(step.pickupAxe->IsActive());
  EXPECT_EQ(GuidePoint(), step.pickupAxe->Position());

  // Reports the pickup directly instead of walking there, so this part tests the consequences
  // alone: the unlock, the hidden axe and the ended guide.
  step.OnPickupAxe();
  EXPECT_TRUE(SavedPlayer().axe.isUnlock);
  EXPECT_FALSE(step.pickupAxe->IsActive() || LinePath::Instance().IsShow());
}

TEST_F(TutorialTest, AnAxeDropsOnceWhenAGroupIsClearedOrAtItsStepsTarget) {
  // A drop has begun to scatter by the time that the call returns.
  const auto dropsNear = [](const SceneObject& place, float reach) {
    int count = 0;
    for (const ItemPropPhysics* drop : PropContainer().FindAll<ItemPropPhysics>()) {
      // Adds 1 for each active drop within reach and 0 for any other.
      count += drop->Object().IsActive() && Distance(drop->Position(), place.Position()) < reach;
    }
    return count;
  };
  // The small reach tells whether a drop landed at its place; the huge one counts all drops
  // wherever they lie.
  constexpr float kScattered = 0.2f;
  constexpr float kAnywhere = 1e6f;
  Start({"quest q_k_raiders"});
  session.Wait(6);
  SceneObject& raiders = *FindObject("raiders");
  auto& dropper = raiders.Add<CheckDropAxe>();
  // A copy, so the loops and the last enemy stay the same whatever the group does with its own
  // list as its members die.
  const std::vector<Ref<Enemy>> group = raiders.Get<GroupEnemy>().enemies;
  ASSERT_GT(group.size(), 1u);
  for (const Ref<Enemy>& enemy : group) {
    enemy->checkWhenDie.AddListener(dropper, [&dropper](Enemy& last) { dropper.DropAxe(last); });
  }
  LinePath::Instance().StartShowPath(raiders);
  // The lock is checked before each blow, so with three enemies it is seen after none, one and two
  // deaths; just the last death may unlock the axe.
  for (const Ref<Enemy>& enemy : group) {
    EXPECT_FALSE(SavedPlayer().axe.isUnlock);
    enemy->TakeDamage({.damage = 1e6f});
  }
  EXPECT_TRUE(SavedPlayer().axe.isUnlock);
  EXPECT_FALSE(LinePath::Instance().IsShow());
  // The two counts together say that there is one drop in all and that it lies where the last
  // enemy stood, not with an earlier one.
  EXPECT_EQ(dropsNear(*group.back()->spawnPos, kAnywhere), 1);
  EXPECT_EQ(dropsNear(*group.back()->spawnPos, kScattered), 1);

  // Locked again so that the second way of getting the axe has something to give.
  SavedPlayer().axe.isUnlock = false;
  auto& step = Scenes::Active().AddChild("step").Add<Tt1_2>();
  step.target = FindObject("camp_centre");
  step.DoneTut();
  EXPECT_TRUE(SavedPlayer().axe.isUnlock);
  EXPECT_EQ(dropsNear(*step.target, kScattered), 1);
}

TEST_F(TutorialTest, TheGiftsWaitForTheirQuestsAndComeOnce) {
  // Asks for both gifts and returns how many windows are open afterwards, so any other window in
  // the container would count too.
  const auto offerBoth = [this] {
    MapObject("home_tree_1").Get<CheckEventShowFirstGoldenAxe>().CheckEvent();
    MapObject("mission_house").Get<CheckEventShowFirstPetmount>().CheckEvent();
    session.Wait(6);
    return PanelManager::Instance().panelContainer->Children().size();
  };
  Start({"quest q_b_market"});
  EXPECT_EQ(offerBoth(), 0u);
  session.Quit();

  Start({"quest q_b_forge"});
  // An assertion, because the loop below takes the last child twice and needs both windows to
  // exist.
  ASSERT_EQ(offerBoth(), 2u);
  PlayerController& player = PlayerController::Instance();
  EXPECT_FALSE(player.isMount);
  for (int i = 0; i < 2; ++i) {
    // Fetched again on each turn: the last child is the window in front, and claiming it uncovers
    // the other.
    const SceneObject& top = *PanelManager::Instance().panelContainer->Children().back();
    finger.Tap(top.Get<OfferPanel>().adsClaimBtn->Object());
    session.Wait(0.5);
  }
  EXPECT_TRUE(player.isMount);
  EXPECT_TRUE(player.Object().Get<BoostAxeController>().isCounting);

  session.Restart();
  // The claims must have reached the save, or the same calls would offer both gifts once more.
  EXPECT_EQ(offerBoth(), 0u);
}

}  // namespace
}  // namespace game
