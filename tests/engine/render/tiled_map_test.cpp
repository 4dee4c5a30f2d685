/*
 * Parses small maps written as strings and checks the cells, objects, properties and error texts
 * that come out. MapWith wraps a test's layers or object groups in a map of two by two cells, each
 * 100 pixels wide and high, and gives it the path that error messages quote.
 */
#include "engine/render/tiled_map.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using TiledMapTest = EngineTest;

TiledMap MapWith(const std::string& content) {
  return TiledMap::Parse(R"(<map width="2" height="2" tilewidth="100" tileheight="100">
                              <tileset firstgid="1" source="../maps/land.tsx"/>)" +
                             content + "</map>",
                         "maps/test.tmx");
}

// The expected places show 50 pixels to a unit and y counted from the bottom edge, so the map is 4
// units high and the CSV's first row is row 1.
TEST_F(TiledMapTest, ReadsCellsAndObjectsWithYUpwards) {
  const TiledMap map = MapWith(R"(
    <layer name="land"><data encoding="csv">1,0,
      2,2147483651</data></layer>
    <objectgroup name="things">
      <object id="1" name="yard" type="Field" x="50" y="0" width="100" height="50"/>
      <object id="2" name="path" x="0" y="200"><polyline points="0,0 50,-100"/></object>
    </objectgroup>)");
  const MapLayer& land = *map.FindLayer("land");
  EXPECT_EQ(map.CellAt(land, 0, 1).tile, 1);
  // 2147483651 is 2^31 + 3: the top bit says that the cell is mirrored, the rest is tile 3.
  EXPECT_EQ(map.CellAt(land, 1, 0).tile, 3);
  EXPECT_TRUE(map.CellAt(land, 1, 0).flipX);
  // Column 2 lies outside the map and reads as an empty cell.
  EXPECT_EQ(map.CellAt(land, 2, 0).tile, 0);
  // The position is the centre: x is (50 + 100 / 2) / 50 = 2, y is 4 - 25 / 50 = 3.5.
  EXPECT_EQ(map.FindObject("yard")->position, Vec2(2, 3.5f));
  EXPECT_EQ(map.FindObject("yard")->bounds.min, Vec2(1, 3));
  EXPECT_THAT(map.FindObject("path")->points, ElementsAre(Vec2(0, 0), Vec2(1, 2)));
}

TEST_F(TiledMapTest, ErrorsNameTheFileTheObjectAndTheKey) {
  const TiledMap map = MapWith(R"(<objectgroup><object id="7" name="oak">
      <properties><property name="hp" value="2.5"/></properties></object></objectgroup>)");
  const MapProperties& oak = map.objects[0].properties;
  EXPECT_EQ(oak.Float("hp", 9), 2.5f);
  // A fallback covers a missing key. Without one, as for isSmall below, the same lookup throws.
  EXPECT_EQ(oak.Int("size", 9), 9);
  const auto fails = [](const char* text) {
    return ThrowsMessage<std::exception>(HasSubstr(text));
  };
  EXPECT_THAT([&] { oak.Int("hp"); }, fails(R"(maps/test.tmx: object 7 "oak": hp: not a whole)"));
  EXPECT_THAT([&] { oak.Bool("isSmall"); }, fails("isSmall: missing"));
  // Three values cannot fill the four cells of the map.
  EXPECT_THAT([] { MapWith("<layer name='a'><data>1,1,1</data></layer>"); }, fails("a: needs"));
  EXPECT_THAT([] { MapWith("<layer><data>1,1,1,9999</data></layer>"); }, fails("the tile 9999"));
}

}  // namespace
}  // namespace engine
