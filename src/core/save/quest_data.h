#pragma once

#include <string>
#include <vector>

#include "core/save/equipment_data.h"

namespace game {

struct QuestData {
  std::string id;
  /// It has been the current quest.
  bool isunlock = false;
  bool isComplete = false;
  bool isClaim = false;
  bool isShowStory = false;
  bool isEventStoryPlayed = false;
  /// One counter for each of the quest's targets.
  std::vector<double> countRequires;

  void Describe(Fields& field);
};

/// What a reward chest holds.
struct ChestData {
  bool collected = false;
  /// An advert may multiply the coins and gems by `mulValue`.
  bool ismultiply = false;
  int mulValue = 5;
  double coinValue = 0;
  double gemValue = 0;
  float expValue = 0;
  int hpValue = 0;
  std::vector<EquipmentData> equipments;
  std::vector<BlueprintData> blueprints;
  /// How many claimed quests' rewards it holds: one chest brings all that were claimed before it
  /// was opened. Only for its window's title, and not in the save, whose format has no place for
  /// it: after a restart the chest tells only of its reward.
  int quests = 1;

  /// The same contents with the usual multiplier.
  ChestData Copy() const;

  void Describe(Fields& field);
};

}  // namespace game
