#include <gmock/gmock.h>

#include "combat/dungeon/map_manager.h"
#include "core/flow/scene_controller.h"
#include "engine/assets/assets.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_map.h"
#include "player/player_test.h"
#include "playtest/fixture.h"
#include "playtest/stall_watch.h"
#include "scenes/buildings/building_content.h"
#include "scenes/dungeon/dungeon_content.h"
#include "scenes/dungeon/room_template.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace game {
namespace {

using testing::IsEmpty;

/// Where the lines start and which ways they go.
struct Lines {
  /// Between starting points, in units.
  float spacing;
  int directions;
};
/// Over the land, and more closely in the dungeon's small rooms.
constexpr Lines kLandLines{2, 8};
constexpr Lines kRoomLines{1, 16};

/// Of the rows of starting points, those whose index leaves `band` over `bands`: a large world is
/// walked in several tests, each short enough under the sanitizers, which run side by side.
struct Rows {
  int band = 0;
  int bands = 1;

  bool Holds(int row) const { return row % bands == band; }
};
/// The longest a straight line is held.
constexpr double kLineSeconds = 6;
constexpr int kTries = 3;

/// Steers the player in straight lines in all directions from points all over the land that he can
/// reach, and fails where a spot holds him.
class StraightLinesTest : public PlayerTest {
 protected:
  /// From the points of `area` that can be reached from `home`. Returns each stall.
  std::vector<std::string> WalkEverywhere(const Rect& area, Vec2 home, Lines lines,
                                          Rows rows = {}) {
    std::vector<std::string> stalls;
    for (float x = area.min.x + lines.spacing / 2; x < area.max.x; x += lines.spacing) {
      int row = 0;
      for (float y = area.min.y + lines.spacing / 2; y < area.max.y; y += lines.spacing, ++row) {
        if (!rows.Holds(row) || !CanStartAt(home, {x, y})) continue;
        for (int turn = 0; turn < lines.directions; ++turn) {
          const Line line = WalkLine({x, y}, Heading(turn, lines.directions));
          if (line.stall) stalls.push_back(fmt::format("from ({}, {}): {}", x, y, *line.stall));
        }
      }
    }
    return stalls;
  }

 private:
  struct Line {
    std::optional<std::string> stall;
    /// By an advert or a window, which the player dismisses before he walks it again.
    bool isCut = false;
  };

  static bool CanStartAt(Vec2 home, Vec2 point) {
    NavGrid& grid = *NavGrid::Current();
    if (!grid.IsWalkable(point) || Physics::IsBlocked(point, 1)) return false;
    const std::vector<Vec2> way = grid.FindPath(home, point);
    return !way.empty() && Distance(way.back(), point) < 0.1f;
  }

  Line WalkLine(Vec2 start, Vec2 direction) {
    Line line;
    for (int tries = 0; tries < kTries; ++tries) {
      line = TryLine(start, direction);
      if (!line.isCut) return line;
      DismissWindows();
    }
    ADD_FAILURE() << fmt::format("the line from ({}, {}) is always cut short", start.x, start.y);
    return line;
  }

  Line TryLine(Vec2 start, Vec2 direction) {
    Player().Object().SetPosition(start);
    playtest::StallWatch watch;
    Line line;
    Vec2 checkpoint = start;
    for (int frame = 1; frame <= kLineSeconds / playtest::Session::kFrame; ++frame) {
      line.isCut = Time::Scale() == 0 || !finger.Steer(direction);
      if (line.isCut) break;
      line.stall = watch.Check(direction);
      if (line.stall) break;
      // Standing at the water's edge, the line is over.
      if (frame % playtest::StallWatch::kFrames != 0) continue;
      if (Distance(std::exchange(checkpoint, playtest::PlayerPosition()), checkpoint) <
          playtest::StallWatch::kStill) {
        break;
      }
    }
    finger.Lift();
    return line;
  }
};

/// A world, and the rows of it that one test walks.
struct WalkedWorld {
  const char* world;
  Rows rows;
};

class WalkingTest : public StraightLinesTest, public testing::WithParamInterface<WalkedWorld> {};

/// What the save holds in each of the worlds walked through.
std::vector<std::string> GivensOf(std::string_view world) {
  if (world == "Village") return {"quest q_b_market"};
  if (world == "ForgeSite") return {"quest q_b_forge", "land land_rocks"};
  if (world == "StorehouseSite") {
    return {"quest q_b_storage", "land land_rocks", "built market", "built mission_house"};
  }
  std::vector<std::string> givens{"quest end"};
  for (const char* land : {"land_rocks", "land_farm", "land_red_forest", "land_ores", "land_grove",
                           "grove_rockfall"}) {
    givens.push_back(fmt::format("land {}", land));
  }
  // Every land open and nothing built: each site is solid along the outline of what it draws, and
  // no notch of those outlines, nor a gap between one and the scenery, may hold the player. That a
  // site is solid only so far, and not over its whole footprint, is SiteGroundTest's to catch.
  if (world == "EverySite") return givens;
  for (const auto& [id, info] : Content<BuildingContent>().buildings)
    givens.push_back("built " + id);
  return givens;
}

TEST_P(WalkingTest, NoSpotHoldsThePlayer) {
  const WalkedWorld& walked = GetParam();
  for (const std::string& given : GivensOf(walked.world)) playtest::Give(session, given);
  session.Start();
  CloseLoginReward();
  session.Wait(8);
  const Rect land = Scenes::Active().FindAll<TileMap>().front()->Map().Bounds();
  EXPECT_THAT(WalkEverywhere(land, playtest::PlayerPosition(), kLandLines, walked.rows), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , WalkingTest,
    testing::Values(WalkedWorld{"Village"}, WalkedWorld{"ForgeSite"}, WalkedWorld{"StorehouseSite"},
                    WalkedWorld{"EverySite", {0, 2}}, WalkedWorld{"EverySite", {1, 2}},
                    WalkedWorld{"AllBuilt", {0, 4}}, WalkedWorld{"AllBuilt", {1, 4}},
                    WalkedWorld{"AllBuilt", {2, 4}}, WalkedWorld{"AllBuilt", {3, 4}}),
    [](const testing::TestParamInfo<WalkedWorld>& info) {
      const Rows& rows = info.param.rows;
      if (rows.bands == 1) return std::string(info.param.world);
      return fmt::format("{}{}of{}", info.param.world, rows.band + 1, rows.bands);
    });

/// The first bridge, from the beach up to the village, where the first tree to chop stands beside
/// its top end: from anywhere on the top of its deck, a drag along the bank takes the hero off it
/// round the end of its rail, and is not held by the rail's last post.
TEST_F(PlayerTest, AHeroAtTheEndOfABridgeStepsOffItAlongTheBank) {
  constexpr float kStep = 0.2f;
  // Up to where the deck lies over water, down from the top of the drawing, whose posts stand up.
  constexpr float kDeepest = 1.6f;
  // Time enough to cross to the rail, round its end and step past the side of the drawing.
  constexpr double kDragSeconds = 1;
  StartSettled({"quest q_c_wood_10"}, 6);
  const Vec2 start = Player().Position();
  const SpriteRenderer* bridge = nullptr;
  for (const SpriteRenderer* sprite : playtest::FindObject("Map")->FindAll<SpriteRenderer>()) {
    const bool isBridge = sprite->sprite && sprite->sprite->name == "Nature/bridge_v";
    const auto distance = [start](const SpriteRenderer* one) {
      return Distance(one->Object().Position(), start);
    };
    if (isBridge && (!bridge || distance(sprite) < distance(bridge))) bridge = sprite;
  }
  ASSERT_NE(bridge, nullptr);
  const Rect trimmed = bridge->sprite->trimmed;
  const Rect deck = bridge->Object().World().Apply(
      Rect{trimmed.min / kArtPixelsPerUnit, trimmed.max / kArtPixelsPerUnit});
  for (float down = kStep; down <= kDeepest; down += kStep) {
    for (const float side : {-1.f, 1.f}) {
      const Vec2 place{deck.Centre().x, deck.max.y - down};
      Player().Object().SetPosition(place);
      session.Step(2);
      // Over to the rail first, then along the bank.
      for (int frame = 0; frame < kDragSeconds / playtest::Session::kFrame; ++frame) {
        finger.Steer({side, 0});
        session.Step();
      }
      finger.Lift();
      session.Step();
      const float x = Player().Position().x;
      EXPECT_TRUE(x < deck.min.x || x > deck.max.x) << fmt::format(
          "held on the deck {:.1f} below its top, going {}", down, side < 0 ? "left" : "right");
    }
  }
}

/// Standing behind a building, a player who drags straight down at its pads means to go round it:
/// the hero glides along its back to the nearer end of its drawing, even where the drag leans a
/// little the other way, and comes out in front.
TEST_F(PlayerTest, AHeroBehindABuildingGoesRoundItsNearerEnd) {
  // Just behind its drawing.
  constexpr float kBehind = 0.5f;
  // Time enough to glide the rest of the back, down the side and past the front.
  constexpr double kDragSeconds = 3.5;
  StartWithEverythingOpen();
  FinishEveryBuilding();
  DismissWindows();
  int walks = 0;
  for (const Building* building : World().buildings.All()) {
    const Rect drawn = Drawn(*building);
    const float front = building->Position().y;
    for (const float share : {0.2f, 0.35f, 0.65f, 0.8f}) {
      const Vec2 start{Lerp(drawn.min.x, drawn.max.x, share), drawn.max.y + kBehind};
      const Vec2 reached = NavGrid::Current()->NearestReachable(playtest::PlayerPosition(), start);
      if (Physics::IsBlocked(start, Body()) || Distance(reached, start) > kBehind / 2) continue;
      const float nearer = share < 0.5f ? -1.f : 1.f;
      // Straight down, a hair towards the middle, and straight at the pads below the middle of
      // its front, which leans towards the farther end by as much as the building is wide.
      const Vec2 atThePads = Vec2{drawn.Centre().x, front - 1} - start;
      for (const Vec2 heading : {Vec2{0, -1}, Vec2{-0.1f * nearer, -1}, atThePads}) {
        const auto isOut = [&](Vec2, Vec2 after) { return after.y < front - 1; };
        if (!WalkFrom(start, heading, kDragSeconds, isOut)) continue;
        ++walks;
        const Vec2 end = Player().Position();
        const float lean = heading.x / Length(heading);
        EXPECT_LT(end.y, front - 1) << fmt::format(
            "held behind {} from {:.0f}% across, leaning {:.2f}, at ({:.2f}, {:.2f})", building->id,
            share * 100, lean, end.x, end.y);
        EXPECT_GT((end.x - drawn.Centre().x) * nearer, 0)
            << fmt::format("round the farther end of {} from {:.0f}% across, leaning {:.2f}",
                           building->id, share * 100, lean);
      }
    }
  }
  EXPECT_GE(walks, 30);
}

/// Each room of the dungeon is built on its own, far from the dungeon, with its doors shut, is
/// furnished as its map and its part in the dungeon say, and is walked through; an ordinary room
/// once with the heal tree and once with the chests.
class DungeonWalkingTest : public StraightLinesTest,
                           public testing::WithParamInterface<const char*> {
 protected:
  static constexpr Vec2 kFarAway{1000, 0};
  /// As the dungeon's own paths.
  static constexpr float kPathCellSize = 0.5f;
  static constexpr float kWalkerRadius = 0.35f;

  void EnterTheDungeon() {
    Start({"quest q_e_dungeonEnd", "tool sword"});
    Scenes::LoadAlone(kDungeonScene);
    session.Step();
    session.WaitUntil([] { return MapManager::Instance().IsReady(); }, "the dungeon");
  }

  /// Stalls are told from the room's centre.
  std::vector<std::string> WalkThrough(const std::string& name, RoomType type) {
    SceneObject& object = Scenes::Active().AddChild("walked_" + name, kFarAway);
    Room& room = BuildRoom(object, name);
    room.interior->SetActive(true);
    room.roomType = type;
    // Its enemies stay hidden, as they do until the player comes in.
    room.SetupRoom();
    object.Add<NavGrid>(room.Bounds(), kPathCellSize, kWalkerRadius);
    session.Step();
    std::vector<std::string> stalls;
    for (const std::string& stall :
         WalkEverywhere(room.Bounds(), FreePlaceNear(kFarAway), kRoomLines)) {
      stalls.push_back(fmt::format("{} as a room of the kind {}, whose centre is ({}, {}): {}",
                                   name, static_cast<int>(type), kFarAway.x, kFarAway.y, stall));
    }
    object.Destroy();
    session.Step();
    return stalls;
  }

  /// The nearest place to `point` where the player can stand.
  static Vec2 FreePlaceNear(Vec2 point) {
    constexpr float kStep = 0.25f;
    const float body = Body();
    for (float reach = 0;; reach += kStep) {
      for (int turn = 0; turn < kRoomLines.directions; ++turn) {
        const Vec2 place = point + reach * Heading(turn, kRoomLines.directions);
        if (!Physics::IsBlocked(place, body)) return place;
      }
    }
  }
};

/// The rooms of the dungeon's content, each a test of its own.
constexpr std::array kRooms{"start",   "pillared_hall", "cistern",     "crypt",   "crystal_cave",
                            "armoury", "furnace",       "boss_throne", "boss_pit"};

/// The parts that a room of that name plays in a dungeon.
std::vector<RoomType> KindsOf(const std::string& name) {
  const DungeonContent& content = Content<DungeonContent>();
  if (name == content.startRoom) return {RoomType::MainHall};
  if (std::ranges::count(content.bossRooms, name) > 0) return {RoomType::Boss};
  return {RoomType::Heal, RoomType::Chest};
}

TEST_P(DungeonWalkingTest, NoSpotInTheRoomHoldsThePlayer) {
  EnterTheDungeon();
  std::vector<std::string> stalls;
  for (const RoomType kind : KindsOf(GetParam())) {
    const std::vector<std::string> found = WalkThrough(GetParam(), kind);
    stalls.insert(stalls.end(), found.begin(), found.end());
  }
  EXPECT_THAT(stalls, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, DungeonWalkingTest, testing::ValuesIn(kRooms),
                         [](const auto& info) { return std::string(info.param); });

using DungeonRoomsTest = GameTest;

TEST_F(DungeonRoomsTest, EveryRoomOfTheDungeonIsWalked) {
  const DungeonContent& content = Content<DungeonContent>();
  std::vector<std::string> rooms{content.startRoom};
  rooms.insert(rooms.end(), content.rooms.begin(), content.rooms.end());
  rooms.insert(rooms.end(), content.bossRooms.begin(), content.bossRooms.end());
  EXPECT_THAT(rooms, testing::UnorderedElementsAreArray(kRooms));
}

}  // namespace
}  // namespace game
