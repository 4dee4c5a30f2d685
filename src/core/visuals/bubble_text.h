#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"

namespace game {

/// A speech bubble in the world. It shows for four seconds from the last time it was asked to.
class BubbleText : public Component {
 public:
  Ref<Label> txt;
  Ref<Image> icon;
  /// Fitted around the text or the icon.
  Ref<Image> balloon;
  /// A child of the balloon that points down at the speaker.
  Ref<Image> tail;

  /// Shows what it showed last.
  void Show();
  void ShowTerm(std::string term);
  void ShowIcon(const Sprite& sprite);
  /// Lets what it is showing stay until it is replaced or switched off.
  void KeepShown() { hiding_.Stop(); }
  /// Sets the text without showing it.
  void SetTerm(std::string term);

 private:
  void Start() override;
  void LateUpdate() override { KeepOnScreen(); }
  void KeepOnScreen();
  /// How far the tail may slide from the middle of the balloon, in its units.
  float TailReach() const;
  /// The balloon's move, in its units, from where it rests to where it is drawn; none where it is
  /// not to be drawn.
  std::optional<Vec2> Place() const;
  Routine HideLater();

  RoutineHandle hiding_;
  Vec2 restingPlace_{0, 0};
};

/// Lets the player's character tell the player something.
class ShowBubbleNoti : public Component {
 public:
  Ref<BubbleText> bubbleText;

  void ShowBubble(std::string txt) {
    spot_.reset();
    if (bubbleText) bubbleText->ShowTerm(std::move(txt));
  }
  /// The same about the place where he stands: it ends as soon as he walks away from it.
  void ShowBubbleHere(std::string txt) {
    ShowBubble(std::move(txt));
    spot_ = Position();
  }

 private:
  void LateUpdate() override;

  std::optional<Vec2> spot_;
};

}  // namespace game
