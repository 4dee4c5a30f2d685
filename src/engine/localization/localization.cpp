/*
 * Looks texts up in the terms of one language at a time. The language, its terms and the list of
 * reported gaps sit in one shared Dictionary, which starts from the saved preference. Languages
 * are folder names, so a loosely written name is first matched to a folder, and SetLanguage then
 * replaces the terms and tells the listeners.
 */
#include "engine/localization/localization.h"

#include <cctype>
#include <optional>
#include <set>

#include "engine/assets/assets.h"
#include "engine/storage/preferences.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "text";
constexpr std::string_view kLanguageKey = "language";

// "SPANISH (Mexico)" is cut at " (" and matches a folder "Spanish". Without a region, find gives
// npos and substr keeps the whole name. The result has the folder's own spelling, because
// ReadTerms builds a path from it.
std::optional<std::string> FindLanguage(std::string_view name) {
  const std::string_view withoutRegion = name.substr(0, name.find(" ("));
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const std::string& language : Localization::Languages()) {
    if (std::ranges::equal(language, withoutRegion, {}, lower, lower)) return language;
  }
  return std::nullopt;
}

struct Dictionary {
  // Members are initialised in the order of declaration, so the language must stay above the terms
  // that are read for it.
  std::string language = FindLanguage(Preferences::GetString(kLanguageKey))
                             .value_or(std::string(Localization::kDefaultLanguage));
  TextTable terms = Localization::ReadTerms(language);
  std::set<std::string> reportedTerms;
  Event<> changed;
};

Dictionary& Current() { return Service<Dictionary>(); }

}  // namespace

std::vector<std::string> Localization::Languages() { return Assets::List(kFolder); }

bool Localization::HasLanguage(std::string_view language) {
  return FindLanguage(language).has_value();
}

const std::string& Localization::CurrentLanguage() { return Current().language; }

void Localization::SetLanguage(std::string_view language) {
  const std::optional<std::string> found = FindLanguage(language);
  Dictionary& dictionary = Current();
  if (!found || *found == dictionary.language) return;
  // Reading comes first: if it throws, the old terms, language and preference all stand. The event
  // comes last, so listeners already see the new language.
  dictionary.terms = ReadTerms(*found);
  dictionary.language = *found;
  Preferences::SetString(kLanguageKey, *found);
  dictionary.changed();
}

Event<>& Localization::LanguageChanged() { return Current().changed; }

bool Localization::HasTerm(std::string_view term) { return Current().terms.contains(term); }

std::string Localization::Translate(std::string_view term, const TextTable& parameters) {
  Dictionary& dictionary = Current();
  if (const auto found = dictionary.terms.find(term); found != dictionary.terms.end()) {
    return FillParameters(found->second, parameters);
  }
  // The set outlives a change of language, so a term missing from two languages is reported for
  // the first one only.
  if (!term.empty() && dictionary.reportedTerms.emplace(term).second) {
    ReportFailure(fmt::format("{} has no term \"{}\"", dictionary.language, term));
  }
  return std::string(term);
}

TextTable Localization::ReadTerms(std::string_view language) {
  const std::string folder = fmt::format("{}/{}", kFolder, language);
  TextTable terms;
  for (const std::string& name : Assets::List(folder)) {
    if (!name.ends_with(".json")) continue;
    const JsonNode file = Assets::ReadJsonNode(fmt::format("{}/{}", folder, name));
    for (const std::string& term : file.Keys()) {
      const JsonNode text = file[term];
      if (!terms.emplace(term, text.AsString()).second) text.Fail("another file has this term too");
    }
  }
  return terms;
}

// With name = "Ann", "{{name} {x}" becomes "{Ann {x}". A brace that opens no known name is copied
// alone, so the next one still gets its chance. Inserted values are not searched for places
// themselves.
std::string FillParameters(std::string_view text, const TextTable& parameters) {
  std::string filled;
  while (!text.empty()) {
    const std::size_t end = text.starts_with('{') ? text.find('}') : text.npos;
    const auto value =
        end == text.npos ? parameters.end() : parameters.find(text.substr(1, end - 1));
    if (value == parameters.end()) {
      filled += text.front();
      text.remove_prefix(1);
    } else {
      filled += value->second;
      text.remove_prefix(end + 1);
    }
  }
  return filled;
}

}  // namespace engine
