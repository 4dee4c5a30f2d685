/*
 * Holds a text or a localised term and lays it out lazily. Changes to the text, term, style or
 * rectangle pass through OnResized, which drops the cached layout, and the next Draw or size query
 * builds it again through LaidOut. A label that grows also measures its text at once and resizes
 * its own rectangle.
 */
#include "engine/ui/label.h"

#include "engine/base/utf8.h"
#include "engine/render/painter.h"
#include "engine/ui/text_painter.h"

namespace engine {
namespace {

/// From the pen, in ems.
const Rect kCaret{{0.03f, -0.15f}, {0.1f, 0.85f}};

TextMotion MotionBetween(const Affine& before, const Affine& now) {
  if (before.xAxis != now.xAxis || before.yAxis != now.yAxis) return TextMotion::Scaling;
  return before.origin == now.origin ? TextMotion::Still : TextMotion::Moving;
}

}  // namespace

Label::Label(const TextStyle& style) : style_(style) {}

Label::~Label() = default;

void Label::SetText(std::string text) {
  // While a term is set, equal text must still go on: the term has to be cleared, or the next
  // change of language would translate it over this text.
  if (term_.empty() && text == text_) return;
  term_.clear();
  text_ = std::move(text);
  OnTextChanged();
}

void Label::SetTerm(std::string term) {
  if (term.empty()) return SetText("");
  if (term == term_) return;
  term_ = std::move(term);
  // The listener is added once and outlives the term; after SetText it finds no term and merely
  // renews the layout.
  if (!std::exchange(followsLanguage_, true)) {
    Localization::LanguageChanged().AddListener(*this, [this] { OnTextChanged(); });
  }
  OnTextChanged();
}

void Label::SetParameter(std::string name, std::string value) {
  const auto [parameter, isNew] = parameters_.try_emplace(std::move(name));
  // A new name counts as a change even when its value is empty.
  if (!isNew && parameter->second == value) return;
  parameter->second = std::move(value);
  OnTextChanged();
}

std::string Label::PlainText() const {
  std::string plain;
  for (const Glyph& glyph : ParseText(text_, style_.isRich)) {
    if (!glyph.icon) AppendCodePoint(plain, glyph.character);
  }
  return plain;
}

int Label::CharacterCount() const {
  return static_cast<int>(ParseText(text_, style_.isRich).size());
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  OnTextChanged();
}

void Label::GrowAlong(Axis axis) {
  growth_ = axis;
  OnResized();
}

Vec2 Label::TextSize() const { return LaidOut().extent; }

float Label::FittedSize() const { return LaidOut().size; }

bool Label::Overflows() const { return LaidOut().overflows; }

void Label::Draw(Painter& painter) {
  // A label that skipped a frame counts as still, since its old transform says nothing about
  // motion now.
  const bool wasJustDrawn = drawnFrame_ && *drawnFrame_ == Time::Frame() - 1;
  const TextMotion motion =
      wasJustDrawn ? MotionBetween(drawnTransform_, painter.transform) : TextMotion::Still;
  drawnFrame_ = Time::Frame();
  drawnTransform_ = painter.transform;

  const TextLayout& layout = LaidOut();
  const std::size_t count = visibleCharacters < 0 ? layout.glyphs.size() : visibleCharacters;
  TextPainter(painter, layout, motion).Draw(style_, count);
  if (!showsCaret) return;
  painter.FillRect({layout.end + kCaret.min * layout.size, layout.end + kCaret.max * layout.size},
                   style_.color);
}

void Label::OnResized() {
  layout_.reset();
  if (growth_) Grow();
}

void Label::OnTextChanged() {
  if (!term_.empty()) text_ = Localization::Translate(term_, parameters_);
  OnResized();
}

void Label::Grow() {
  const int along = growth_ == Axis::Horizontal ? 0 : 1;
  Vec2 size = Frame().Size();
  // A zero side sets no limit, so the text is measured at its full length and not within the
  // present one.
  size[along] = 0;
  size[along] = LayOutText(text_, style_, {{0, 0}, size}).extent[along];
  // Setting the size comes back here once; whole units let it end there.
  size[along] = std::ceil(size[along]);
  // An extent of 101.2 becomes 102. SetSize leads back here through OnResized, which measures 102
  // again and stops; rounding the frame's size absorbs the float error of the anchor arithmetic.
  if (std::round(Frame().Size()[along]) != size[along]) Frame().SetSize(size);
}

const TextLayout& Label::LaidOut() const {
  const Rect area = Frame().LocalRect();
  if (!layout_) layout_ = std::make_unique<TextLayout>(LayOutText(text_, style_, area));
  return *layout_;
}

}  // namespace engine
