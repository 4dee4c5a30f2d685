#pragma once

#include <string>
#include <vector>

#include "core/ui/ui_window.h"

namespace game {

class LanguageBtn : public Component {
 public:
  std::string language;
  /// The look of a language that can be chosen.
  Ref<Image> activeImg;
  /// The look of the language in use.
  Ref<Image> inActiveImg;

  void SetupBtn();
  void OnClickBtn();
};

class LanguagePanel : public UIWindow {
 public:
  std::vector<Ref<LanguageBtn>> languageBtns;

  void SetupPanel();
};

}  // namespace game
