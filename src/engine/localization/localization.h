#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace engine {

/// Texts by name: the terms of a language, or the values for a term's `{name}` places.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// The terms in `text/<Language>/*.json`. A language is a folder; its files are merged.
class Localization {
 public:
  static constexpr std::string_view kDefaultLanguage = "English";

  static std::vector<std::string> Languages();
  /// Ignores case and a region, as in "spanish (Mexico)".
  static bool HasLanguage(std::string_view language);
  static const std::string& CurrentLanguage();
  /// Kept in the preferences. An unknown language changes nothing.
  static void SetLanguage(std::string_view language);
  static Event<>& LanguageChanged();

  static bool HasTerm(std::string_view term);
  /// A missing term reads as itself and is counted as a failure, once. "" reads as "".
  static std::string Translate(std::string_view term, const TextTable& parameters = {});

  /// Throws when a file is malformed or a term is defined twice.
  static TextTable ReadTerms(std::string_view language);
};

/// Fills the `{name}` places of `text`; one without a value stays as it is.
std::string FillParameters(std::string_view text, const TextTable& parameters);

}  // namespace engine
