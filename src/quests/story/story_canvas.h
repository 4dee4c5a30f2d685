#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}

namespace game {

/// One line of a dialogue. When it is switched on its picture fades in, and then its text.
class StoryItem : public Component {
 public:
  /// "" for a silent line.
  std::string audioName;
  Ref<SceneObject> canvasGroupImg;
  Ref<SceneObject> canvasGroupTxt;

  bool IsRunning() const { return convoSeq_.IsPlaying(); }
  void ShowConvo();
  /// Ends the fade at once.
  void SkipConvo();

 private:
  void OnEnable() override;

  Tween convoSeq_;
};

/// A dialogue whose lines appear tap by tap. The player stands still until it is over.
class StoryCanvas : public Component {
 public:
  /// The room for what is said, under the rectangle of each line.
  static constexpr float kLineGap = 230;
  static constexpr float kBottomMargin = 20;

  /// All but the first are switched off.
  std::vector<Ref<StoryItem>> scriptObjs;
  Ref<RectTransform> scrollview;
  Ref<SceneObject> content;
  /// Raised at the end.
  Event<> eventStory;

  void OnTouchScreen();
  void BtnSkip();
  void DoneScript();

 private:
  void OnEnable() override;
  void MoveContent();
  float CaculateSize() const;
  /// The least scroll, no less than `excess`, that leaves no picture or speech cut by the top of
  /// the view: whatever would be cut goes up out of it whole.
  float ScrollPast(float excess) const;
  /// The top of the last picture shown: a picture begins a page, so what was said before it goes
  /// up out of the view.
  float PageTop() const;

  bool canTouch_ = true;
};

}  // namespace game
