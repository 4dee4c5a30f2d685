#include "support/game_test.h"

#include "playtest/fixture.h"
#include "world/buildings/building.h"
#include "world/world_controller.h"

namespace game {

void GameTest::SetUp() {
  SandboxTest::SetUp();
  session.options.dataFolder = Folder();
}

void GameTest::TearDown() {
  session.Kill();
  SandboxTest::TearDown();
}

void GameTest::Start(std::initializer_list<std::string_view> givens) {
  for (const std::string_view given : givens) playtest::Give(session, given);
  session.Start();
}

void GameTest::StartWithEverythingOpen() {
  Start({"quest end", "land land_ores", "land land_grove"});
  session.Wait(3);
}

void GameTest::FinishEveryBuilding() {
  for (Building* building : World().buildings.All()) {
    building->buildingData->listItemRequire = building->listRequireItems;
    building->CheckIfEnough();
  }
}

}  // namespace game
