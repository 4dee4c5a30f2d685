/*
 * Checks how saved records and the objects of the world find each other. This is tried first on a
 * bare registry and then in the full scene after a restart. The last test loads the world from a
 * changed map to see how an unknown object type is reported.
 */
#include "world/world_controller.h"

#include <gmock/gmock.h>

#include "core/flow/scene_controller.h"
#include "engine/assets/assets.h"
#include "engine/render/tiled_map.h"
#include "player/resources/mineral.h"
#include "quests/chest/chest.h"
#include "scenes/game_scenes.h"
#include "support/game_test.h"

namespace game {
namespace {

// Keeps the record it is registered with apart from the one Init hands over, so a test can tell
// whether and with what it was joined.
struct Thing : Referable {
  explicit Thing(std::string thingId) : id(std::move(thingId)) {}
  void Init(std::shared_ptr<MineralData> saved) { adopted = std::move(saved); }

  std::string id;
  std::shared_ptr<MineralData> own = std::make_shared<MineralData>();
  std::shared_ptr<MineralData> adopted;
};

TEST(RegistryTest, JoinsRecordsToTheFirstObjectOfTheirIdAndKeepsTheRest) {
  Thing old("old");
  Thing added("added");
  Thing twin("old");
  Registry<Thing, MineralData> registry;
  for (Thing* thing : {&old, &added, &twin}) registry.Add(*thing, thing->own);
  const auto oldRecord = std::make_shared<MineralData>(MineralData{"old"});
  const auto orphan = std::make_shared<MineralData>(MineralData{"gone"});
  std::vector saved{orphan, oldRecord};

  // With false, records are joined but not created: "added" has none in the save and gets none.
  registry.Prepare(saved, false);
  EXPECT_EQ(old.adopted, oldRecord);
  EXPECT_FALSE(added.adopted);

  // With true, an object without a record has its own appended to the save and handed back through
  // Init. The orphan stays in place, and the twin, second to claim "old", gets nothing and is not
  // in All.
  registry.Prepare(saved, true);
  EXPECT_THAT(saved, testing::ElementsAre(orphan, oldRecord, added.own));
  EXPECT_EQ(added.adopted, added.own);
  EXPECT_FALSE(twin.adopted);
  EXPECT_THAT(registry.All(), testing::ElementsAre(&old, &added));
}

using WorldControllerTest = GameTest;

TEST_F(WorldControllerTest, ListsEachResourceOnceAndPutsBackAnUnclaimedChest) {
  Start({"quest end", R"({"lastChest": {"coinValue": 5}})"});
  // The second load meets records left by the first, so the counts below would differ if they were
  // added again.
  session.Restart();
  const PlayerStorage& saved = Saved().playerStorage;
  std::size_t selectable = 0;
  for (const MineralSelection& selection : saved.mineralSelections) {
    for (const auto& record : selection.minerals) {
      EXPECT_EQ(World().minerals.Find(record->id)->itemType, selection.itemType);
      ++selectable;
    }
  }
  EXPECT_EQ(saved.mineralSelections.size(), 12);
  EXPECT_EQ(selectable, World().minerals.All().size());
  EXPECT_EQ(saved.minerals.size(), selectable);

  const std::vector<Chest*> chests = World().itemPropContainer->FindAll<Chest>();
  ASSERT_EQ(chests.size(), 1);
  EXPECT_EQ(chests[0]->chestData, Saved().lastChest);
}

TEST_F(WorldControllerTest, AMapObjectOfAnUnknownTypeIsCountedWithItsMapAndType) {
  Start();
  std::string xml = Assets::Read(kWorldMap);
  const std::string_view group = R"(<objectgroup id="6" name="plots">)";
  // Goes in right behind the group's opening tag, whose text must match the map's exactly to be
  // found.
  xml.insert(xml.find(group) + group.size(),
             R"(<object id="9000" name="mill" type="windmill" x="2400" y="3000"/>)");
  const TiledMap map = TiledMap::Parse(xml, kWorldMap);
  // The function refers to map and is run by the load, so map has to outlive it.
  Scenes::Define(kWorldScene, [&map](SceneObject& scene) { BuildWorld(scene, map); });
  SceneController::Instance().LoadScene(kWorldScene);
  session.Wait(10);
  ASSERT_TRUE(playtest::FindObject("mill"));
  EXPECT_EQ(TakeFailureCount(), 1);
  EXPECT_THAT(Errors(), testing::HasSubstr(R"(maps/world.tmx: object 9000 "mill": unknown type )"
                                           R"("windmill")"));
}

}  // namespace
}  // namespace game
