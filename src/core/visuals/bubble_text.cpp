#include "core/visuals/bubble_text.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {
namespace {

constexpr double kShownSeconds = 4;
constexpr Vec2 kPadding{60, 48};

}  // namespace

void BubbleText::Show() {
  const bool showsText = txt->Object().IsActiveSelf();
  balloon->Frame().SetSize((showsText ? txt->TextSize() : icon->Frame().Size()) + kPadding);
  Object().SetActive(true);
  RestartRoutine(hiding_, HideLater());
}

void BubbleText::ShowTerm(std::string term) {
  SetTerm(std::move(term));
  Show();
}

void BubbleText::ShowIcon(const Sprite& sprite) {
  icon->sprite = &sprite;
  icon->Object().SetActive(true);
  txt->Object().SetActive(false);
  Show();
}

void BubbleText::SetTerm(std::string term) {
  txt->SetTerm(std::move(term));
  txt->Object().SetActive(true);
  icon->Object().SetActive(false);
}

Routine BubbleText::HideLater() {
  co_await Seconds(kShownSeconds);
  Object().SetActive(false);
}

}  // namespace game
