/*
 * Compares a list of quests with a built scene and the loaded content, and returns each mismatch
 * as a line of text. The constructor first gathers from the scene which quest ids something
 * reports and which ids something waits for. The checks then hold the list against these two sets
 * and against the tutorials, sprites, terms and prices. They all go through one helper that
 * appends to a shared list and carries on, so a single run tells all the faults it finds and not
 * just the first. An empty result means that no check failed.
 */
#include "scenes/quests/campaign_check.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "player/resources/mineral.h"
#include "quests/check_quest_script.h"
#include "quests/story/story_events.h"
#include "quests/tutorials/setup_tut.h"
#include "quests/tutorials/tut_controller.h"
#include "quests/tutorials/tutorial.h"
#include "scenes/quests/quest_prices.h"
#include "scenes/quests/quest_run.h"
#include "scenes/quests/story_window.h"
#include "world/factories/product_house.h"

namespace game {
namespace {

/// The quests that the rules report by name. All others need a reporter in the world.
constexpr std::array kReportedByName{
    "1_0",           "q_p_club",      "q_c_coin_20",   "q_c_dryLeaf",   "q_c_treasure",
    "q_cr_pickaxe",  "q_cr_sword",    "q_cr_sickle",   "q_cr_shovel",   "q_si_wood",
    "q_si_stone",    "q_si_apple",    "q_u_Axe_2",     "q_u_axe_4",     "q_u_pickaxe_2",
    "q_u_pickaxe_4", "q_u_sawmill_2", "q_u_storage_2", "q_u_storage_4", "q_u_workerTool_2",
    "q_e_dungeon",   "q_e_dungeonEnd"};

/// The quests that the rules find by their position in the list.
constexpr std::array<std::pair<std::size_t, std::string_view>, 6> kFixedPlaces{{
    {0, "q_s_intro"},
    {1, "1_0"},
    {4, "q_k_raiders"},
    {13, "q_cr_pickaxe"},
    {25, "q_cr_sword"},
    {37, "q_cr_sickle"},
}};

/// The terms of every language, read once in a run.
struct AllTerms {
  // Reads the whole table of each language up front, so that the checks can go through the
  // languages for every term without reading again.
  AllTerms() {
    for (const std::string& language : Localization::Languages()) {
      byLanguage[language] = Localization::ReadTerms(language);
    }
  }

  std::map<std::string, TextTable> byLanguage;
};

class Inspection {
 public:
  explicit Inspection(SceneObject& scene);

  std::vector<std::string> faults;

  void CheckQuest(const QuestScriptable& quest);
  void CheckPlaces(std::span<const QuestScriptable> quests);
  void CheckBindings(std::span<const QuestScriptable> quests);
  void CheckLine(const StoryLine& line);

 private:
  void Require(bool isSound, std::string_view subject, std::string_view problem);
  void RequireTerm(std::string_view subject, const std::string& term);
  /// The hint of a quest for a place that asks a price tells the price, and no other hint has it.
  void RequirePriceTold(const QuestScriptable& quest);
  void RequireSprite(std::string_view subject, const std::string& sprite);

  const TutController& tutorials_;
  std::set<std::string, std::less<>> reported_;
  // A set, so an id that several switches wait for gives one fault, not one for each switch.
  std::set<std::string> awaited_;
};

// The scene is searched for reporters and switches here and not again later, so whatever adds them
// must have run before. WireCampaign does its own wiring first and then asks for the faults.
Inspection::Inspection(SceneObject& scene)
    : tutorials_(scene.Child(kTutorialsPath).Get<TutController>()),
      reported_(kReportedByName.begin(), kReportedByName.end()) {
  for (const auto* script : scene.FindAll<CheckQuestScript>()) reported_.insert(script->id);
  for (const auto* mineral : scene.FindAll<Mineral>()) reported_.emplace(mineral->QuestId());
  for (const auto* factory : scene.FindAll<ProductHouse>()) reported_.insert(factory->Kind().quest);
  for (const auto* questSwitch : scene.FindAll<QuestSwitch>()) awaited_.insert(questSwitch->idTut);
}

void Inspection::CheckQuest(const QuestScriptable& quest) {
  bool isReported = reported_.contains(quest.id);
  Require(!quest.tutIds.empty(), quest.id, "has no tutorial");
  for (const std::string& id : quest.tutIds) {
    const Tutorial* tutorial = tutorials_.Find(id);
    Require(tutorial, quest.id, "names the unknown tutorial " + id);
    // The unknown id is a fault by now, and without a tutorial there is no object to search for a
    // story event.
    if (!tutorial) continue;
    const SceneObject& object = tutorial->Object();
    // A story event on the object of any one of the quest's tutorials counts as a reporter, so the
    // verdict has to wait until the loop has seen them all.
    isReported = isReported || object.Find<IntroEventStory>() || object.Find<EventEndStory>();
  }
  Require(isReported, quest.id, "is reported by nothing");
  RequireSprite(quest.id, quest.sprite);
  RequireTerm(quest.id, quest.localizeDescription());
  RequireTerm(quest.id, quest.localizedTutorial());
  RequirePriceTold(quest);
}

void Inspection::CheckPlaces(std::span<const QuestScriptable> quests) {
  for (const auto& [position, id] : kFixedPlaces) {
    // The size is tested first, so a list that is too short gives a fault and is not read past its
    // end: with 20 quests, positions 25 and 37 fail without a look at the list.
    Require(position < quests.size() && quests[position].id == id, id,
            fmt::format("must be at position {}", position));
  }
}

void Inspection::CheckBindings(std::span<const QuestScriptable> quests) {
  for (const std::string& id : awaited_) {
    Require(std::ranges::count(quests, id, &QuestScriptable::id) > 0, id,
            "is waited for, but is not in the list");
  }
}

void Inspection::CheckLine(const StoryLine& line) {
  RequireTerm(line.term, line.term);
  if (!line.picture.empty()) RequireSprite(line.term, line.picture);
  // A line without a speaker needs neither a portrait nor a term for the name, so the check ends
  // before it asks for them.
  if (line.speaker.empty()) return;
  RequireSprite(line.term, line.Portrait());
  RequireTerm(line.term, line.SpeakerTerm());
}

void Inspection::Require(bool isSound, std::string_view subject, std::string_view problem) {
  if (!isSound) faults.push_back(fmt::format("campaign: {} {}", subject, problem));
}

void Inspection::RequireTerm(std::string_view subject, const std::string& term) {
  // A term that two languages lack gives two faults, each naming its language.
  for (const auto& [language, terms] : Service<AllTerms>().byLanguage) {
    Require(terms.contains(term), subject, fmt::format("lacks the term {} in {}", term, language));
  }
}

void Inspection::RequirePriceTold(const QuestScriptable& quest) {
  const bool hasPrice = PriceOfQuest(quest.id).has_value();
  for (const auto& [language, terms] : Service<AllTerms>().byLanguage) {
    const auto hint = terms.find(quest.localizedTutorial());
    // CheckQuest has already reported an absent hint through RequireTerm, so it is not reported
    // twice.
    if (hint == terms.end()) continue;
    // For a quest with a price, a hint with the mark gives true against true and passes; without
    // the mark it gives false against true, a fault for this language alone.
    const bool tells = hint->second.find("{cost}") != std::string::npos;
    const char* problem = hasPrice ? "asks a price that its hint does not tell"
                                   : "has a price in its hint, but asks none";
    Require(tells == hasPrice, quest.id, fmt::format("{} in {}", problem, language));
  }
}

void Inspection::RequireSprite(std::string_view subject, const std::string& sprite) {
  Require(Sprites::Find(sprite), subject, "lacks the sprite " + sprite);
}

}  // namespace

std::vector<std::string> FindCampaignFaults(std::span<const QuestScriptable> quests,
                                            SceneObject& scene) {
  Inspection inspection(scene);
  for (const QuestScriptable& quest : quests) inspection.CheckQuest(quest);
  inspection.CheckPlaces(quests);
  inspection.CheckBindings(quests);
  for (const auto& [name, lines] : Content<StoryBook>().stories) {
    for (const StoryLine& line : lines) inspection.CheckLine(line);
  }
  // A return does not move a member by itself: without the explicit move the whole list would be
  // copied.
  return std::move(inspection.faults);
}

}  // namespace game
