#include "support/game_test.h"

#include "playtest/fixture.h"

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

}  // namespace game
