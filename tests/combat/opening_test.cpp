/*
 * Plays the first fights of the story and restarts the session in the middle, to check that an
 * unfinished fight can be won again and that what was beaten stays away afterwards. The tests
 * break or fight something, restart, finish the quest, and restart once more.
 */
#include "combat/breakables/breakables.h"
#include "engine/physics/collider.h"
#include "playtest/delver.h"
#include "support/game_test.h"

namespace game {
namespace {

using playtest::FindObject;

class OpeningFightTest : public GameTest {
 protected:
  /// Lets the story and the hint of the current quest pass.
  void Settle() {
    for (int second = 0; second < 12; ++second) {
      // The story may appear at any point in these twelve seconds, so the button is looked for
      // once a second.
      if (FindObject("story_skip")) finger.Tap("story_skip");
      session.Wait(1);
    }
  }

  void Restart() {
    session.Restart();
    Settle();
  }

  void StandBefore(const char* name) {
    finger.WalkTo(FindObject(name)->Position() + Vec2(0, -1.4f));
  }

  void AwaitCompletion(const char* quest) {
    // Gives up after 20 seconds and names the quest.
    session.WaitUntil([quest] { return SavedPlayer().IsQuestComplete(quest); }, quest, 20);
  }
};

TEST_F(OpeningFightTest, AGateBrokenJustBeforeARestartCanBeBrokenAgainAndThenStaysGone) {
  Start({"quest q_k_gate"});
  // Only the gate is broken here; the restart follows before the quest is awaited.
  FindObject("Map/gate")->Get<BreakableGate>().TakeDamage({.damage = 1e6f});
  Restart();
  FindObject("Map/gate")->Get<BreakableGate>().triggerCollider->SetEnabled(true);
  StandBefore("Map/gate");
  AwaitCompletion("q_k_gate");
  Restart();
  EXPECT_FALSE(FindObject("Map/gate"));
  StandBefore("camp_centre");
}

TEST_F(OpeningFightTest, TheRaidersCanBeBeatenAfterARestartInTheFightAndThenStayGone) {
  Start({"quest q_k_raiders"});
  Settle();
  FindObject("raider_1")->Get<Enemy>().TakeDamage({.damage = 1e6f});
  Restart();
  // One raider was beaten before the restart, yet the fight must still be winnable and complete
  // the quest.
  playtest::Delver(session, finger).Fight();
  AwaitCompletion("q_k_raiders");
  Restart();
  for (const char* name : {"raider_1", "raider_2", "raider_3"}) EXPECT_FALSE(FindObject(name));
}

TEST_F(OpeningFightTest, TheCageArmsItselfAgainAfterARestartAndThenStaysGone) {
  Start({"quest q_k_cage"});
  Restart();
  StandBefore("Map/cage");
  AwaitCompletion("q_k_cage");
  Restart();
  EXPECT_FALSE(FindObject("Map/cage"));
}

}  // namespace
}  // namespace game
