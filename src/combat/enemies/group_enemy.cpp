/*
 * Switches a set of enemies on and off together and answers whether all are dead. Hidden members
 * are marked `Dead`, so a hidden group counts as cleared and ignores `HuntAll`; `ShowEnemy`
 * reverses this.
 */
#include "combat/enemies/group_enemy.h"

#include <algorithm>

#include "combat/enemies/enemy.h"
#include "core/save/data_controller.h"
#include "quests/tutorials/setup_tut.h"

namespace game {
namespace {

constexpr double kHideDelay = 1;

}  // namespace

void GroupEnemy::ShowEnemy() {
  isShown_ = true;
  SetActive(border, true);
  for (const Ref<Enemy>& enemy : enemies) {
    enemy->Object().SetActive(true);
    enemy->Init();
    // `Init` restores the hit points but not the state, so the `Dead` left by `HideEnemy` has to
    // be replaced here.
    enemy->state = EnemyState::Idle;
  }
}

void GroupEnemy::HideEnemy() {
  isShown_ = false;
  SetActive(border, false);
  for (const Ref<Enemy>& enemy : enemies) {
    enemy->state = EnemyState::Dead;
    enemy->Object().SetActive(false);
  }
}

void GroupEnemy::SetupTut() {
  // The switch asks again and again, also in the middle of the fight.
  if (isShown_) return;
  const QuestData* quest = SavedPlayer().FindQuest(Object().Get<game::SetupTut>().idTut);
  // A quest that is missing, locked or complete leaves the group hidden.
  if (quest && quest->isunlock && !quest->isComplete) ShowEnemy();
}

void GroupEnemy::SetupTutDone() { StartRoutine(HideLater()); }

Routine GroupEnemy::HideLater() {
  co_await Seconds(kHideDelay);
  HideEnemy();
}

void GroupEnemy::HuntAll(PlayerController& player) {
  for (const Ref<Enemy>& enemy : enemies) enemy->Hunt(player);
}

bool GroupEnemy::CheckClearGr() const {
  // True for an empty group as well.
  return std::all_of(enemies.begin(), enemies.end(),
                     [](const Ref<Enemy>& enemy) { return enemy->IsDead(); });
}

}  // namespace game
