#pragma once

#include <string>

#include "core/prelude.h"

namespace game {

/// The quest that an object reports when it has been built, opened or beaten.
class CheckQuestScript : public Component {
 public:
  std::string id;
  double value = 1;
  int index = 0;
  /// The report completes the quest, instead of adding `value` to its counter `index`.
  bool isNormal = true;

  void CheckQuest();
  void CheckQuestValue(double amount);
};

}  // namespace game
