/*
 * Checks that the languages agree on their terms and parameters, that labels follow the chosen
 * language, and that missing terms and odd parameters are handled gently. Signatures reduces a
 * language to a sorted set, which makes two languages comparable without looking at their wording.
 */
#include "engine/localization/localization.h"

#include <set>

#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LocalizationTest = EngineTest;

/// Every term, and every term with each of its parameters.
std::set<std::string> Signatures(std::string_view language) {
  std::set<std::string> signatures;
  for (const auto& [term, text] : Localization::ReadTerms(language)) {
    signatures.insert(term);
    for (auto start = text.find('{'); start != text.npos; start = text.find('{', start + 1)) {
      // A term greet with the text "Hi {name}" yields both greet and greet{name}. Without a
      // closing brace the length wraps round to a huge number, and substr takes the rest of the
      // text.
      signatures.insert(term + text.substr(start, text.find('}', start) + 1 - start));
    }
  }
  return signatures;
}

TEST_F(LocalizationTest, AllLanguagesHoldTheSameTermsAndParameters) {
  const std::set<std::string> expected = Signatures(Localization::kDefaultLanguage);
  // With a single language the loop would only compare the default with itself.
  ASSERT_GE(Localization::Languages().size(), 2u);
  for (const std::string& language : Localization::Languages()) {
    std::vector<std::string> unmatched;
    // Needs sorted input, which std::set gives, and finds terms missing on either side.
    std::ranges::set_symmetric_difference(expected, Signatures(language),
                                          std::back_inserter(unmatched));
    EXPECT_EQ(unmatched, std::vector<std::string>()) << language;
  }
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndItOutlastsARestart) {
  auto& translated = Spawn<Label>();
  translated.SetTerm("language_name");
  auto& literal = Spawn<Label>();
  literal.SetTerm("language_name");
  // Setting a text by hand frees the label from its term, so the later change of language leaves
  // it alone.
  literal.SetText("Hei");

  Localization::SetLanguage("Elvish");
  EXPECT_EQ(translated.Text(), "English");
  // An unknown language changes nothing, but a known one is found despite its case and the region
  // after it, and is remembered under its plain name.
  Localization::SetLanguage("spanish (Mexico)");
  EXPECT_EQ(translated.Text(), "Español");
  EXPECT_EQ(literal.Text(), "Hei");

  Restart();
  EXPECT_EQ(Localization::CurrentLanguage(), "Spanish");
}

TEST_F(LocalizationTest, AMissingTermIsCountedOnce) {
  EXPECT_FALSE(Localization::HasTerm("no_such_term"));
  EXPECT_EQ(Localization::Translate("no_such_term"), "no_such_term");
  // Neither the repeat nor the empty term adds to the count.
  Localization::Translate("no_such_term");
  Localization::Translate("");
  EXPECT_EQ(TakeFailureCount(), 1);
}

TEST_F(LocalizationTest, ValuesAreNotReadAsFurtherParameters) {
  // The value put in for from looks like a parameter itself but stays as it is. Unknown names and
  // a lone brace stay too, and of the doubled braces only the inner pair is replaced.
  EXPECT_EQ(FillParameters("{from} > {to} {other} {{to}} {", {{"from", "{to}"}, {"to", "2"}}),
            "{to} > 2 {other} {2} {");
}

}  // namespace
}  // namespace engine
