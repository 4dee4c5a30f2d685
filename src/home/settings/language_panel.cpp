/*
 * Shows each button as current or available by comparing its language with the one in use, and
 * passes a pressed button's language to `Localization`.
 */
#include "home/settings/language_panel.h"

#include "engine/localization/localization.h"
#include "engine/ui/image.h"

namespace game {

void LanguageBtn::SetupBtn() {
  const bool isCurrent = Localization::CurrentLanguage() == language;
  activeImg->Object().SetActive(!isCurrent);
  inActiveImg->Object().SetActive(isCurrent);
}

void LanguageBtn::OnClickBtn() { Localization::SetLanguage(language); }

void LanguagePanel::SetupPanel() {
  for (const Ref<LanguageBtn>& button : languageBtns) button->SetupBtn();
}

}  // namespace game
