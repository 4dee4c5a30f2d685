#pragma once

#include <string>

#include "core/messages/message.h"

namespace game {

struct QuestData;

/// Switches things by the state of one quest. It is asked at every level start and whenever
/// another quest becomes current, so its listeners must bear being called again and again.
class QuestSwitch : public Component, public IMessageHandle {
 public:
  /// The id of the quest.
  std::string idTut;
  Event<> onSetup;
  Event<> onSetupComplete;

  void SetupTutorial();
  void Handle(const Message& /*message*/) override { SetupTutorial(); }

 private:
  virtual void Switch(const QuestData& quest) = 0;
  void OnEnable() override;
  void OnDisable() override;
};

/// Raises `onSetup` once the quest has been reached, and then `onSetupComplete` once it is
/// complete.
class SetupTut : public QuestSwitch {
 private:
  void Switch(const QuestData& quest) override;
};

/// Raises `onSetup` only while the quest is the current one.
class SetupTutCurrent : public QuestSwitch {
 private:
  void Switch(const QuestData& quest) override;
};

}  // namespace game
