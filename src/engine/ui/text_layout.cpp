#include "engine/ui/text_layout.h"

#include "engine/base/service.h"
#include "engine/render/sprite.h"
#include "engine/ui/font.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kIconHeight = 1.2f;
/// Makes room for the weight that the strokes gain when they are drawn.
constexpr float kTracking = 0.012f;
/// Keeps rounding from breaking a line that fits exactly.
constexpr float kTolerance = 0.01f;

constexpr float kSmallestShare = 0.5f;
constexpr int kShrinkSteps = 20;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

float IconWidth(const Sprite& icon) {
  return icon.Size().y > 0 ? kIconHeight * icon.Size().x / icon.Size().y : 0;
}

/// The glyphs from `first` up to `end`.
struct Line {
  std::size_t first = 0;
  std::size_t end = 0;
};

/// A text measured in ems, which can be broken into lines for any size of type.
class Paragraph {
 public:
  explicit Paragraph(std::vector<Glyph> glyphs) : glyphs_(std::move(glyphs)) {
    for (std::size_t i = 0; i < glyphs_.size(); ++i) starts_.push_back(starts_.back() + Advance(i));
  }

  void Break(float maxWidth) {
    lines_.clear();
    splitsWord_ = false;
    for (std::size_t first = 0; first <= glyphs_.size();) {
      const std::size_t end = LineEnd(first, maxWidth);
      const bool isMidWord = end < glyphs_.size() && !IsGap(end);
      lines_.push_back({first, end});
      splitsWord_ |= isMidWord;
      first = isMidWord ? end : end + 1;
    }
  }

  bool SplitsWord() const { return splitsWord_; }

  Vec2 Extent() const {
    float width = 0;
    for (const Line& line : lines_) width = std::max(width, Width(line));
    return {width, kLineHeight * static_cast<float>(lines_.size())};
  }

  /// The air above the first line and below the last need not fit.
  bool Fits(Vec2 room) const {
    const Vec2 excess = Extent() - Vec2(0, kLineHeight - 1) - room;
    return excess.x <= kTolerance && excess.y <= kTolerance;
  }

  TextLayout Place(float size, const Rect& area, Vec2 alignment) const {
    TextLayout layout{.size = size, .extent = Extent() * size};
    for (const Glyph& glyph : glyphs_) layout.glyphs.push_back({glyph});
    const float top = Lerp(area.min.y + layout.extent.y, area.max.y, alignment.y);
    float baseline = top - (kLineHeight + Font::kCapHeight) / 2 * size;
    for (const Line& line : lines_) {
      const float left = Lerp(area.min.x, area.max.x - Width(line) * size, alignment.x);
      for (std::size_t i = line.first; i <= line.end; ++i) {
        Vec2& pen = i < glyphs_.size() ? layout.glyphs[i].pen : layout.end;
        pen = {left + Width({line.first, i}) * size, baseline};
      }
      baseline -= kLineHeight * size;
    }
    return layout;
  }

 private:
  float Advance(std::size_t i) const {
    const Glyph& glyph = glyphs_[i];
    if (glyph.icon) return IconWidth(*glyph.icon);
    if (glyph.character == U'\n') return 0;
    Font& font = Service<Font>();
    const char32_t next = i + 1 < glyphs_.size() ? glyphs_[i + 1].character : 0;
    const float kerning = next > U' ' ? font.Kerning(glyph.character, next) : 0;
    return font.Advance(glyph.character) + kerning + kTracking;
  }

  bool IsGap(std::size_t i) const {
    return glyphs_[i].character == U' ' || glyphs_[i].character == U'\n';
  }

  float Width(const Line& line) const { return starts_[line.end] - starts_[line.first]; }

  /// The last gap that leaves the line short enough; failing that, the last glyph that does.
  std::size_t LineEnd(std::size_t first, float maxWidth) const {
    std::size_t lastGap = first;
    for (std::size_t i = first; i < glyphs_.size(); ++i) {
      if (glyphs_[i].character == U'\n') return i;
      if (IsGap(i)) {
        lastGap = i;
      } else if (i > first && Width({first, i + 1}) > maxWidth + kTolerance) {
        return lastGap > first ? lastGap : i;
      }
    }
    return glyphs_.size();
  }

  std::vector<Glyph> glyphs_;
  /// Where each glyph would start on one endless line, and where the last would end.
  std::vector<float> starts_{0};
  std::vector<Line> lines_;
  bool splitsWord_ = false;
};

}  // namespace

Rect TextLayout::IconRect(const Sprite& icon, Vec2 pen) const {
  const Vec2 iconSize = Vec2(IconWidth(icon), kIconHeight) * size;
  return Rect::Around(pen + Vec2(iconSize.x, Font::kCapHeight * size) / 2.f, iconSize);
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& area) {
  const auto limit = [](float length) { return length > 0 ? length : kUnlimited; };
  const Vec2 room{limit(area.Size().x), limit(area.Size().y)};
  Paragraph paragraph(ParseText(text, style.isRich));
  float size = style.size;
  for (int step = 0; step <= (style.shrinksToFit ? kShrinkSteps : 0); ++step) {
    size = style.size * Lerp(1.f, kSmallestShare, static_cast<float>(step) / kShrinkSteps);
    paragraph.Break(style.wraps ? room.x / size : kUnlimited);
    if (paragraph.Fits(room / size) && !paragraph.SplitsWord()) break;
  }
  TextLayout layout = paragraph.Place(size, area, style.alignment);
  layout.overflows = !paragraph.Fits(room / size);
  return layout;
}

}  // namespace engine
