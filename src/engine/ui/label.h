#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/localization/localization.h"
#include "engine/ui/widget.h"

namespace engine {

struct TextLayout;

struct TextStyle {
  /// The height of the type in interface units; a line takes about 1.2 times that.
  float size = 40;
  Color color;
  /// The width of the outline as a share of the size; 0.1 looks inked.
  float outline = 0;
  Color outlineColor = Color::Hex(0x3b2a36);
  Vec2 alignment = anchor::kCentre;
  bool wraps = true;
  /// Takes a smaller size, down to half, where the text would leave the rectangle.
  bool shrinksToFit = true;
  /// Reads `<color=#rrggbb>…</color>` and `<icon=Sprite/Name>`.
  bool isRich = true;

  bool operator==(const TextStyle&) const = default;
};

/// Text in a rectangle. It is laid out only when it is drawn or asked about. A side of the
/// rectangle that has no length sets no limit.
class Label final : public Widget {
 public:
  static constexpr int kAllCharacters = -1;

  explicit Label(const TextStyle& style = {});
  ~Label() override;

  /// For dialogue that is typed out: the layout stays that of the whole text.
  int visibleCharacters = kAllCharacters;
  /// Draws a text cursor after the last character.
  bool showsCaret = false;

  /// Shows `text` as it is, in place of any term.
  void SetText(std::string text);
  /// Shows the term in the current language, now and after every change of language.
  void SetTerm(std::string term);
  /// The value of the term's `{name}`.
  void SetParameter(std::string name, std::string value);
  const std::string& Term() const { return term_; }
  /// What is shown, with its tags.
  const std::string& Text() const { return text_; }
  /// What is shown, without tags.
  std::string PlainText() const;
  /// An icon counts as one.
  int CharacterCount() const;

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetColor(Color color) { style_.color = color; }

  /// From now on the rectangle is as wide, or as tall, as the text needs.
  void GrowAlong(Axis axis);
  /// The room that the text takes as it is laid out.
  Vec2 TextSize() const;
  /// The size of the type after shrinking.
  float FittedSize() const;
  /// The text leaves the rectangle even so.
  bool Overflows() const;

  void Draw(Painter& painter) override;

 private:
  void OnResized() override;
  void OnTextChanged();
  void Grow();
  const TextLayout& LaidOut() const;

  TextStyle style_;
  std::string text_;
  std::string term_;
  TextTable parameters_;
  std::optional<Axis> growth_;
  bool followsLanguage_ = false;
  mutable std::unique_ptr<TextLayout> layout_;
  /// When and where it was last drawn, which tells whether it is on the move.
  std::optional<std::int64_t> drawnFrame_;
  Affine drawnTransform_;
};

}  // namespace engine
