#pragma once

#include <string>
#include <vector>

#include "core/messages/message.h"
#include "core/ui/panel_manager.h"

namespace game {

/// Changes what preparing and hinting do for the tutorial on its object.
class TutSetupVariant : public Component {
 public:
  virtual void PrepareTut() {}
  virtual void OnClickShowTut() {}
  virtual void OnClickShowTutInDungeon() {}
  virtual void SetupTut() {}
};

/// Introduces a quest: its story, then the story event on this object, and then the hint. The first
/// two are played once in a save.
class Tutorial : public Component, public IMessageHandle {
 public:
  std::string id;
  int stepIndex = 0;
  /// What the hint shows; may be left out, as may the next three.
  Ref<SceneObject> target;
  /// Only the first is shown.
  std::vector<PanelTemplate> listStoryCanvas;
  Ref<SpriteRenderer> outlinable;
  Ref<TutSetupVariant> tutSetupVariant;

  /// At every level start, whichever quest is the current one.
  virtual void SetupTut();
  virtual void SetupTutDungeon();
  /// As soon as its quest is the current one.
  virtual void PrepareTut();
  virtual void StartTut();
  virtual void StartTutInDungeon();
  virtual void NextStep() {}
  virtual void DoneTut() {}
  /// The hint.
  virtual void OnClickShowTut();
  virtual void OnClickShowTutInDungeon();

  void ShowStoryCanvas();
  void PlayEventStory();
  void PlayEventStoryDungeon();

  void Handle(const Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool IsStoryDue() const;
  /// False when there is no event left to play.
  bool TryPlayEvent();
};

/// The camera hint: looks at `target`, if there is one, and puts the guide point there.
void ShowHint(const Ref<SceneObject>& target, Ref<SpriteRenderer> outline = nullptr);

}  // namespace game
