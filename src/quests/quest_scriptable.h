#pragma once

#include <string>
#include <vector>

#include "core/save/quest_data.h"

namespace game {

/// What a quest asks and gives. Its progress is in the saved `QuestData` of the same id.
struct QuestScriptable {
  std::string id;
  /// Progress counts even before it is the current quest.
  bool canCheckBeforeUnlock = false;
  /// It is claimed by itself when it is completed as the current quest.
  bool dontNeedClaim = false;
  bool haveChest = false;
  std::vector<std::string> tutIds;
  std::string sprite;
  /// One target a counter; a quest of a single step has none.
  std::vector<double> maxRequires;
  ChestData chestData;

  /// The terms of the card's two lines.
  std::string localizeDescription() const { return id + "_name"; }
  std::string localizedTutorial() const { return id + "_hint"; }

  void PrepareTut() const;
  void StartTut() const;
  void OnClickShowTut() const;

  void CheckQuest(double value, int index) const;
  void CheckQuest() const;
  /// A quest has nothing to find beyond its hint.
  void FindQuest() const {}
  /// The claim.
  void DoneMission() const;
  void UpdateUI() const;

  void Describe(Fields& field);

 private:
  /// The saved record, while reports count for it.
  QuestData* OpenRecord() const;
  void Complete(QuestData& record) const;
};

/// The quests in the order in which they are played.
struct QuestList {
  static constexpr const char* kAddress = "data/quests.json";

  std::vector<QuestScriptable> quests;

  void Describe(Fields& field);
};

}  // namespace game
