/*
 * Shows house adverts as cards and as banners and checks that they take turns, in each language,
 * with words and pictures that exist. Read turns what is on screen into a Shown, Round gathers one
 * more of them than there are adverts, and ExpectEachOnceAndThenTheFirstAgain judges that
 * sequence. The last test feeds single records to the JSON reader instead and expects it to refuse
 * those with a missing picture or term.
 */
#include "providers/mediation/house_advert.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "ads/max_ads_controller.h"
#include "engine/json/record.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "providers/mediation/local_mediation.h"
#include "support/game_test.h"

namespace game {
namespace {

using playtest::FindObject;

/// What a card or the banner shows: the words of each label, and the name of its picture.
struct Shown {
  std::vector<std::string> words;
  std::string picture;
};

class HouseAdvertTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Start({"quest q_b_storage", "tickets 0"});
  }

  std::size_t AdvertCount() {
    return dynamic_cast<providers::LocalMediation&>(*Ads().mediation).houseAdverts.size();
  }

  /// Fails unless each label shows the words of a term of the language and the image a sprite.
  static Shown Read(std::initializer_list<const char*> labels, const char* image) {
    Shown shown;
    for (const char* name : labels) {
      const Label& label = FindObject(name)->Get<Label>();
      EXPECT_TRUE(Localization::HasTerm(label.Term())) << name << " " << label.Term();
      EXPECT_NE(label.Text(), label.Term()) << name;
      EXPECT_FALSE(label.Text().empty()) << name;
      shown.words.push_back(label.Text());
    }
    const Sprite* sprite = FindObject(image)->Get<Image>().sprite;
    // Compares pointers: the sprite must be the very one registered under its name. A null sprite
    // fails here, but the function goes on, hence the guard in the next line.
    EXPECT_TRUE(sprite && Sprites::Find(sprite->name) == sprite) << image;
    shown.picture = sprite ? sprite->name : "";
    return shown;
  }

  Shown WatchAndClose() {
    WatchAdvert(Ads(), "coin_ad", [] {});
    // Read before the tap, since the card goes with it; the half second after the tap lets it
    // close before the next advert.
    const Shown shown = Read({"advert_card/title", "advert_card/text"}, "advert_picture");
    finger.Tap("advert_close");
    session.Wait(0.5);
    return shown;
  }

  static Shown ReadBanner() { return Read({"advert_banner/label"}, "advert_banner/icon"); }
};

/// The rounds of a house advert in the order shown, the first of them shown again at the end.
std::vector<Shown> Round(std::size_t count, const std::function<Shown()>& next) {
  std::vector<Shown> round;
  for (std::size_t i = 0; i <= count; ++i) round.push_back(next());
  return round;
}

void ExpectEachOnceAndThenTheFirstAgain(const std::vector<Shown>& round) {
  // Needs at least one entry, which Round provides; an empty round would wrap around to a huge
  // count. For three adverts the round is A B C A, so count is 3: the first three must differ and
  // the fourth must equal the first.
  const std::size_t count = round.size() - 1;
  std::set<std::string> pictures;
  for (std::size_t i = 0; i < count; ++i) pictures.insert(round[i].picture);
  EXPECT_EQ(pictures.size(), count);
  // Each label is judged by itself, so two adverts with different pictures but the same title
  // fail.
  for (std::size_t label = 0; label < round.front().words.size(); ++label) {
    std::set<std::string> words;
    for (std::size_t i = 0; i < count; ++i) words.insert(round[i].words.at(label));
    EXPECT_EQ(words.size(), count) << "label " << label;
  }
  EXPECT_EQ(round.back().words, round.front().words);
  EXPECT_EQ(round.back().picture, round.front().picture);
}

TEST_F(HouseAdvertTest, CardAndBannerShowEachHouseAdvertInTurnInEveryLanguage) {
  const std::size_t count = AdvertCount();
  // With a single advert a round would pass without any turn being taken.
  ASSERT_GE(count, 3u);
  // The words of each card, by its picture and language.
  std::map<std::string, std::map<std::string, std::vector<std::string>>> words;
  for (const std::string& language : Localization::Languages()) {
    Localization::SetLanguage(language);
    // A language need not begin with the same card as the one before it: the check takes the first
    // card seen as its start.
    const std::vector<Shown> cards = Round(count, [this] { return WatchAndClose(); });
    ExpectEachOnceAndThenTheFirstAgain(cards);
    // The picture serves as the key because it stays the same across languages, while the words
    // change.
    for (const Shown& card : cards) words[card.picture][language] = card.words;
    ExpectEachOnceAndThenTheFirstAgain(Round(count, [this] {
      const Shown shown = ReadBanner();
      session.Wait(providers::LocalMediation::kBannerSeconds);
      return shown;
    }));
  }
  for (const auto& [picture, byLanguage] : words) {
    for (std::size_t label = 0; label < byLanguage.begin()->second.size(); ++label) {
      std::set<std::string> distinct;
      for (const auto& [language, labels] : byLanguage) distinct.insert(labels.at(label));
      // Fails when two languages share the wording of a label, or when a picture was not seen in
      // one of the languages.
      EXPECT_EQ(distinct.size(), Localization::Languages().size()) << picture << " " << label;
    }
  }
}

TEST_F(HouseAdvertTest, AnAdvertThatNamesAMissingPictureOrTermIsRefused) {
  const std::map<std::string, std::string> sound = {{"poster", "Story/forest"},
                                                    {"icon", "Prop/pet_alpaca"},
                                                    {"title", "advert_mount_title"},
                                                    {"text", "advert_mount_text"},
                                                    {"line", "advert_mount_line"}};
  const auto read = [](const std::map<std::string, std::string>& keys) {
    std::vector<std::string> members;
    for (const auto& [key, value] : keys)
      members.push_back(fmt::format(R"("{}": "{}")", key, value));
    const std::string text = fmt::format("{{{}}}", fmt::join(members, ", "));
    providers::HouseAdvert advert;
    ReadJson(JsonNode::Parse(text, "house_adverts.json", JsonMode::Strict), advert);
  };
  // The unchanged record must be accepted first; otherwise the refusals below could come from
  // something other than the altered value.
  EXPECT_NO_THROW(read(sound));
  for (const auto& [key, value] : sound) {
    std::map<std::string, std::string> broken = sound;
    broken[key] = value + "_gone";
    EXPECT_THAT([&] { read(broken); }, testing::Throws<JsonError>()) << key;
  }
}

}  // namespace
}  // namespace game
