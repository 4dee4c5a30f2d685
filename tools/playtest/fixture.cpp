/*
 * Prepares a save for a playtest by applying one line of text to it. `Give` loads the save,
 * `Apply` changes it in memory, and only then is it written back, so a line that throws leaves the
 * stored save as it was. A line is either JSON or a command whose first word picks a function from
 * a table; that function reads its own arguments from the same `Words`. Successive calls build on
 * each other, so their order matters.
 */
#include "playtest/fixture.h"

#include <map>

#include "core/save/save_file.h"
#include "engine/assets/assets.h"
#include "playtest/words.h"
#include "quests/quest_scriptable.h"

namespace playtest {
namespace {

using Change = void (*)(GameData&, Words&);

// Finds the record or appends one with nothing but its id set. The reference is to the record and
// not to its slot in the list, so it stays valid when the list grows.
template <class Record>
Record& RecordOf(std::vector<std::shared_ptr<Record>>& records, const std::string& id) {
  for (const auto& record : records) {
    if (record->id == id) return *record;
  }
  return *records.emplace_back(std::make_shared<Record>(Record{.id = id}));
}

void SetCurrency(GameData& data, double id, double amount) {
  // The amount replaces what was there: "coins 50" and then "coins 20" leaves 20, in a single
  // entry.
  std::erase_if(data.collectibles, [id](const Collectible& other) { return other.id == id; });
  data.collectibles.push_back({id, amount});
}

// Rebuilds the quest list from the start. With quests a, b and c in the content, "quest b" leaves
// a claimed and b open with its counts at zero, and no record of c.
void ReachQuest(GameData& data, Words& words) {
  const std::string id = words.Next();
  data.playerData.questDatas.clear();
  for (const auto& quest : Content<QuestList>().quests) {
    if (quest.id == id) {
      data.playerData.questDatas.push_back(std::make_shared<QuestData>(
          QuestData{.id = id,
                    .isShowStory = true,
                    .countRequires = std::vector<double>(quest.maxRequires.size())}));
      return;
    }
    // An earlier quest gets its full counts as well as its flags, so that the two agree.
    data.playerData.questDatas.push_back(
        std::make_shared<QuestData>(QuestData{.id = quest.id,
                                              .isunlock = true,
                                              .isComplete = true,
                                              .isClaim = true,
                                              .isShowStory = true,
                                              .isEventStoryPlayed = true,
                                              .countRequires = quest.maxRequires}));
  }
  // "end" matches no quest on purpose: the loop then runs through and leaves every quest claimed.
  // For any other id the list is already changed here, but the throw keeps it from being saved.
  if (id != "end") throw std::invalid_argument("there is no quest " + id);
}

/// Takes back what `ReachQuest` says of the story of the quest that it has reached.
void LeaveStoryUntold(GameData& data, Words& /*words*/) {
  if (data.playerData.questDatas.empty()) throw std::invalid_argument("give a quest first");
  // `ReachQuest` stops at the quest it reaches, so that is the last record. The story line must
  // come after the quest line, which would mark the story as shown again.
  data.playerData.questDatas.back()->isShowStory = false;
}

void AddItem(GameData& data, Words& words) {
  const std::string name = words.Next();
  const std::optional<ItemType> type = ParseEnum<ItemType>(name);
  if (!type) throw std::invalid_argument("there is no item " + name);
  AddToStack(data.bagData.listItems, *type, Truncate(words.Number()));
}

void AddTool(GameData& data, Words& words) {
  PlayerData& player = data.playerData;
  // Built on each call, because the pointers lead into the save at hand; a static table would keep
  // pointing into an earlier one.
  const std::map<std::string, PlayerTool*> tools{{"axe", &player.axe},
                                                 {"pickaxe", &player.pickaxe},
                                                 {"scythe", &player.scythe},
                                                 {"sword", &player.sword},
                                                 {"shovel", &player.shovel}};
  const auto tool = tools.find(words.Next());
  if (tool == tools.end()) throw std::invalid_argument("there is no such tool");
  tool->second->isUnlock = true;
  // Without a level the tool goes to 0, even if it had a higher one: "tool axe 3" and then "tool
  // axe" ends at level 0.
  tool->second->level = Truncate(words.NumberOr(0));
}

void AddBuilding(GameData& data, Words& words) {
  // The id is not checked against the content; an unknown one gets a new record.
  BuildingData& building = RecordOf(data.playerStorage.buildings, words.Next());
  building.isAppear = true;
  building.level = Truncate(words.NumberOr(0));
}

void AddLand(GameData& data, Words& words) {
  RecordOf(data.playerStorage.clouds, words.Next()).isUnlock = true;
}

void Apply(GameData& data, std::string_view line) {
  // JSON is read over the loaded data, and none of the commands' checks apply to it.
  if (line.starts_with('{'))
    return ReadJson(JsonNode::Parse(line, "given", JsonMode::Strict), data);
  static const std::map<std::string, Change> changes{
      {"quest", ReachQuest},
      {"story", LeaveStoryUntold},
      {"coins", [](GameData& d, Words& w) { SetCurrency(d, Collectible::kCoin, w.Number()); }},
      {"gems", [](GameData& d, Words& w) { SetCurrency(d, Collectible::kGem, w.Number()); }},
      {"tickets", [](GameData& d, Words& w) { SetCurrency(d, Collectible::kTicket, w.Number()); }},
      {"item", AddItem},
      {"tool", AddTool},
      {"built", AddBuilding},
      {"land", AddLand},
  };
  Words words(line);
  const auto change = changes.find(words.Next());
  if (change == changes.end()) throw std::invalid_argument(fmt::format("cannot give \"{}\"", line));
  change->second(data, words);
  // Refuses leftover words, so "coins 5 6" fails as a whole instead of giving 5.
  words.ExpectEnd();
}

}  // namespace

void Give(Session& session, std::string_view line) {
  // Comes before anything touches the disk.
  if (session.IsRunning())
    throw std::logic_error("a save can be given only while the game is closed");
  const std::string& folder = session.options.dataFolder;
  Files::CreateFolder(folder);
  SaveFile file(fmt::format("{}/{}", folder, SaveFile::kName), session.settings.saveKey);
  // The argument is what a new save starts from when there is none to load.
  GameData data = file.Load(GameData(Content<Collectibles>().collectibles));
  Apply(data, line);
  // On the disk before the game, or anything else, reads it.
  file.Save(data, Files::Durability::Disk);
}

}  // namespace playtest
