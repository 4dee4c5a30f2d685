#pragma once

#include <array>

namespace game {

enum class PlayerState {
  Idle,
  Moving,
  Harvesting,
  Building,
  Unlocking,
  TakingStorage,
  GiveStorage,
  Attack,
  Dead,
};

/// The states of the rigs of the player, workers and enemies; each is played by its `NameOf`.
enum class PlayerAnimation {
  Chop,
  Farm,
  Idle,
  Move,
  Mount,
  Touch,
  Dig,
  Eat,
  AttackMelee,
  AttackRange,
  IdleNotLoop,
  ChargeSkill,
  Skill,
  Die,
  None,
  Mine,
  Hand,
};

constexpr auto NamesOf(PlayerAnimation) {
  return std::array{"Chop",  "Farm", "Idle",        "Move",        "Mount",       "Touch",
                    "Dig",   "Eat",  "AttackMelee", "AttackRange", "IdleNotLoop", "ChargeSkill",
                    "Skill", "Die",  "None",        "Mine",        "Hand"};
}

/// What a big resource is harvested with.
enum class Tool { Hand, Pickaxe, Axe, Scythe, Shovel };

constexpr auto NamesOf(Tool) { return std::array{"Hand", "Pickaxe", "Axe", "Scythe", "Shovel"}; }

}  // namespace game
