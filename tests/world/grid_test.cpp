/*
 * Checks the cell arithmetic of a bound by itself, then uses a live grid to see land being taken,
 * previewed and given back.
 */
#include "support/game_test.h"
#include "world/grid/grid_build_system.h"

namespace game {
namespace {

using GridTest = GameTest;
using Cells = std::vector<Cell>;

struct Crate : GridObject {
  void SubscribeObstacle() override {}
  void UnsubscribeObstacle() override {}
};

// Cells are listed column by column, x before y. The ring has the four side neighbours and no
// corners.
TEST(GridBoundTest, ListsItsCellsItsRingAndItsCentre) {
  EXPECT_EQ((GridBound{{1, 5}, {2, 2}}.AllPositionsWithin()),
            (Cells{{1, 5}, {1, 6}, {2, 5}, {2, 6}}));
  EXPECT_EQ((GridBound{{0, 0}, {1, 1}}.AllPositionNextTo()),
            (Cells{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}));
  const auto centreOf = [](int side) {
    return GridBuildSystem::GetCenterCells(GridBound{{-3, 2}, {side, side}}.AllPositionsWithin());
  };
  EXPECT_EQ(centreOf(3), (Cells{{-2, 3}}));
  // An even side has no middle cell, so the result is empty. The side of 3 above runs x from -3 to
  // -1 and y from 2 to 4, hence (-2, 3).
  EXPECT_EQ(centreOf(2), Cells{});
}

TEST_F(GridTest, OnlyFreeLandCanBeTaken) {
  Start();
  GridBuildSystem& grid = GridBuildSystem::Instance();
  const GridBound square{grid.WorldToCell({50, 58}), {2, 2}};
  EXPECT_TRUE(grid.CanTakeArea(square));
  EXPECT_FALSE(grid.IsTilePlaceable(grid.WorldToCell({-5, -5})));

  auto& crate = Scenes::Active().AddChild("crate").Add<Crate>();
  crate.area.size = {1, 1};
  // One cell on along both axes, still inside the 2 by 2 square.
  crate.Init(square.position + 1);
  EXPECT_EQ(crate.Position(), Vec2(52, 60));
  // Starts empty, so a result of false also proves that the listener was called.
  std::optional<bool> isFree;
  grid.onDrawMoveTiles.AddListener(crate, [&isFree](bool result) { isFree = result; });
  grid.DrawMoveTiles(square);
  EXPECT_EQ(isFree, false);
  EXPECT_EQ(grid.tempTileMap->GetTile(square.position), &grid.greenTileBase);
  EXPECT_EQ(grid.tempTileMap->GetTile(crate.CurrentCellPos()), &grid.redTileBase);

  crate.UnsubscribeOccupiedTiles();
  EXPECT_TRUE(grid.CanTakeArea(square));
}

}  // namespace
}  // namespace game
