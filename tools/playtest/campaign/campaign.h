#pragma once

#include <string>
#include <vector>

#include "playtest/campaign/planner.h"
#include "playtest/report.h"

namespace playtest {

struct CampaignOptions {
  /// The quest at whose start the play ends; empty for the whole list.
  std::string until;
  /// In seconds of play; 0 for never.
  double restartEvery = 0;
  /// Where a picture of each quest's hint goes; empty for none.
  std::string shotFolder;
  /// The least and most minutes of play that the whole run may take; none for any.
  std::vector<double> gameMinutes;
};

/// Plays the quest list from the save in the data folder like a steady player, who spends no gems
/// or tickets and asks for no advert, and times each quest. A quest that takes too long and a
/// reward that the player is kept from count as failures.
class Campaign : public Referable {
 public:
  Campaign(Session& session, CampaignOptions options);

  /// The report is filled even when the player gets stuck.
  void Play(Report& report);

 private:
  void PlayQuests();
  bool IsOver() const;
  void Act();
  void Claim();
  void Restart();
  void ScheduleRestart();
  /// After every frame.
  void Watch();
  void FinishQuest();
  /// An errand has failed; false when the last one failed the same way.
  bool SetBack(const Stuck& setback);
  void CheckGameMinutes() const;
  void ShootHint();
  double QuestMinutes() const;

  Session& session_;
  CampaignOptions options_;
  Walker walker_{session_};
  Planner planner_{walker_};
  std::string quest_;
  int claimed_ = 0;
  double questStart_ = 0;
  double idleAtQuestStart_ = 0;
  double longestQuestMinutes_ = 0;
  /// For how long the camera has been away at the current quest's hint.
  double hintSeconds_ = 0;
  bool hasShot_ = false;
  /// Why the last errand of this quest failed.
  std::string setback_;
  int setbacks_ = 0;
};

}  // namespace playtest
