/*
 * Checks the save file from its bytes up to its survival of damage, a full disk and a killed
 * process. Tests write raw content to a path in a sandbox folder and load it, or save data and
 * then read back the bytes or a fresh load. The expected scramble is computed by a helper of its
 * own, so an error in the game's version cannot hide on both sides. Saving goes through a
 * background writer, which has to be flushed before the file is read.
 */
#include "core/save/save_file.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/utils/utils.h"
#include "engine/base/service.h"
#include "engine/storage/file_writer.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr std::string_view kKey = "Meadow";

/// The file format for ASCII, worked out here and not by the game, from unit `start` of the key on.
std::string Scrambled(std::string text, std::size_t start = 0) {
  // XOR undoes itself, so the same call also turns a file back into text. A start of 4 pairs the
  // first character with the key's fifth.
  for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= kKey[(start + i) % kKey.size()];
  return text;
}

GameData WithTrees(int count) {
  GameData data;
  for (int i = 0; i < count; ++i) {
    data.playerStorage.minerals.push_back(std::make_shared<MineralData>(fmt::format("tree_{}", i)));
  }
  return data;
}

/// Well-formed UTF-8 without control characters but line breaks.
bool IsPrintable(const std::string& text) {
  const auto isControl = [](unsigned char c) { return c != '\n' && std::iscntrl(c) != 0; };
  try {
    // Dumping throws on text that is not valid UTF-8, and that is all it is called for.
    nlohmann::json(text).dump();
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  return std::ranges::none_of(text, isControl);
}

class SaveFileTest : public SandboxTest {
 protected:
  std::string Path() const { return Folder() + "/data.dat"; }
  // A new object on each call, so a load sees what is on disk and nothing that an earlier object
  // remembers.
  SaveFile File() const { return {Path(), std::string(kKey)}; }
  /// Waits for the writer, as the end of the application would.
  void Save(const GameData& data) const {
    SaveFile file = File();
    // The order matters: the save is handed over, the flush waits for its outcome, and a failure
    // can be logged after that.
    file.Save(data, Files::Durability::Process);
    Service<FileWriter>().Flush();
    file.ReportFailures();
  }
  std::size_t SavedTrees() const { return File().Load(GameData()).playerStorage.minerals.size(); }
};

TEST_F(SaveFileTest, KeysOrderAndScrambleMatchTheFormat) {
  std::string text = Files::Read(FIXTURES "/saves/every_key.json").value();
  // The game writes its JSON without blanks. The fixture has them for its readers, so they go
  // before bytes are compared.
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  const std::string bytes = Scrambled(text);
  // A character equal to its key character becomes a zero byte. The fixture must produce one, or
  // the test would miss code that stops reading there.
  ASSERT_NE(bytes.find('\0'), bytes.npos);
  Files::Replace(Path(), bytes);

  const GameData data = File().Load(GameData());
  EXPECT_EQ(data.playerData.pickaxe.coinUnlock, 41.5);
  EXPECT_EQ(data.bagData.Count(ItemType::RedWood), 132);
  // With the old file gone, the bytes compared below can come from the save alone.
  Files::Delete(Path());
  Save(data);
  EXPECT_EQ(Scrambled(Files::Read(Path()).value()), text);
}

TEST_F(SaveFileTest, TheScrambleGoesBySixteenBitUnits) {
  // U+00F1 ^ 'M', then the pair D83C DF33 ^ "ea", then 'x' ^ 'd': four units of the key.
  constexpr std::string_view kWide = "\u00f1\U0001f333x";
  constexpr std::string_view kWideScrambled = "\u00bc\U00026752\x1c";
  // The three characters take seven bytes in UTF-8 but four units of the key, so the run after
  // them goes on from unit 4. Counting bytes would shift all of it.
  constexpr std::size_t kWideUnits = 4;
  // Between plain runs, short and longer than what the scramble takes in one go; each a whole
  // number of keys long, so that the wide characters meet the key's start.
  for (const std::size_t length : {0, 6, 252, 258, 600}) {
    const std::string plain(length, 'q');
    const std::string text = plain + std::string(kWide) + plain;
    const std::string bytes =
        Scrambled(plain) + std::string(kWideScrambled) + Scrambled(plain, kWideUnits);
    EXPECT_EQ(Utils::XOROperator(text, kKey), bytes) << length;
    EXPECT_EQ(Utils::XOROperator(bytes, kKey), text) << length;
  }
}

TEST_F(SaveFileTest, MissingKeysAreFreshAndWildNumbersAreTamed) {
  Files::Replace(Path(), Scrambled(R"({"unknown":1,"timeMount":1e99,"bagData":{"level":1e99}})"));
  // What the file lacks comes from the record passed in, here the 10 gems, while numbers too large
  // for their field are brought down to finite ones.
  const GameData data = File().Load(GameData({{Collectible::kGem, 10}}));
  EXPECT_EQ(data.collectibles.at(0).amount, 10);
  EXPECT_TRUE(data.playerData.hand.isUnlock);
  EXPECT_TRUE(std::isfinite(data.timeMount));
  EXPECT_EQ(data.bagData.level, std::numeric_limits<int>::max());
}

TEST_F(SaveFileTest, AnUnreadableFileIsKeptAndAFreshRecordStarts) {
  const std::string whole = EncodeSave(WithTrees(3), kKey);
  // From no content at all, through broken text and nesting deep enough to exhaust a recursive
  // parser, to sound JSON with a wrong type or a missing part. One bad field condemns the whole
  // file: the 900 in the sixth case does not get through either.
  const std::string damages[] = {
      "",
      whole.substr(0, whole.size() / 2),
      "\xfe\x01\x9c random",
      Scrambled(R"({"bagData":{"level":"high"}})"),
      Scrambled(std::string(50'000, '[')),
      Scrambled(R"({"collectibles":[{"id":1000000,"amount":900}],"playerData":null})"),
      Scrambled(R"({"lastChest":null})"),
      Scrambled(R"({"playerData":{"accountExp":150,"questDatas":[]}})"),
  };
  int number = 0;
  for (const std::string& damage : damages) {
    Files::Replace(Path(), damage);
    SaveFile file = File();
    EXPECT_EQ(ToJson(file.Load(GameData())), ToJson(GameData()));
    // With this durability the file is in place when the call returns, so no flush is needed
    // before the trees are counted.
    file.Save(WithTrees(1), Files::Durability::Disk);
    EXPECT_EQ(SavedTrees(), 1u);
    // The number goes on rising although each round has a new SaveFile, so an earlier copy is not
    // overwritten.
    EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", Path(), ++number)), damage);
    EXPECT_EQ(file.TakeKeptCopy(), fmt::format("{}.damaged-{}", Path(), number));
  }
  // The damaged content includes stray bytes, which must not get into the log as they are.
  EXPECT_TRUE(IsPrintable(Errors())) << Errors();
}

TEST_F(SaveFileTest, KeysOfANewerVersionOutlastALoadAndASave) {
  const std::string newer =
      R"({"playerData":{"level":4,"pet":{"name":"Moss","age":[1,null]}},"season":"spring"})";
  Files::Replace(Path(), Scrambled(newer));
  GameData data = File().Load(GameData());
  data.playerData.level = 5;
  // Loading and saving use two separate SaveFile objects, so the unknown keys have to travel
  // within the data itself.
  Save(data);

  const JsonNode saved = JsonNode::Parse(Scrambled(Files::Read(Path()).value()));
  EXPECT_EQ(saved["playerData"]["level"].AsNumber(), 5);
  EXPECT_EQ(saved["playerData"]["pet"].Dump(), R"({"name":"Moss","age":[1,null]})");
  EXPECT_EQ(saved["season"].AsString(), "spring");
}

TEST_F(SaveFileTest, AResourceIsWrittenAnewWhenItChanges) {
  GameData data = WithTrees(3);
  MineralList& minerals = data.playerStorage.minerals;
  // The changes build on one another, and each is followed by a save and a full comparison. A
  // record whose old text was written again would differ from the one in memory.
  const std::function<void()> changes[] = {
      [&] { minerals.at(1)->hp = 4; },
      [&] { minerals.at(1)->pos = {2, 3.5f}; },
      [&] { minerals.at(1)->timeReset = 120; },
      [&] { minerals.at(1)->id = "tree_one"; },
      // Likely at the address of the record it replaces.
      [&] {
        // The old record is released first, which frees its memory for the new one. A plain
        // assignment would create the new record while the old still held its address.
        minerals.at(1).reset();
        minerals.at(1) = std::make_shared<MineralData>(MineralData{"tree_new", {7, 7}, 9, 2});
      },
      // Each record after these moves to another place in the list.
      [&] { minerals.insert(minerals.begin(), std::make_shared<MineralData>("tree_first")); },
      [&] { minerals.erase(minerals.begin()); },
      [&] { minerals.push_back(std::make_shared<MineralData>("tree_last")); },
      [&] { minerals.pop_back(); },
  };
  Save(data);
  for (const auto& change : changes) {
    change();
    Save(data);
    const GameData loaded = File().Load(GameData());
    // Stops here on a wrong size, since the loop below indexes both lists.
    ASSERT_EQ(loaded.playerStorage.minerals.size(), minerals.size());
    for (std::size_t i = 0; i < minerals.size(); ++i) {
      EXPECT_EQ(*loaded.playerStorage.minerals[i], *minerals[i]) << minerals[i]->id;
    }
  }
}

TEST_F(SaveFileTest, AmountsThatPlayCannotMakeAreBroughtIntoRange) {
  Files::Replace(Path(), Scrambled(R"({"collectibles":[{"id":1000000,"amount":-500},)"
                                   R"({"id":2,"amount":1e308},{"id":3,"amount":12.5}]})"));
  const GameData data = File().Load(GameData());
  // A negative amount becomes 0, a huge one is cut to a limit between 1e15 and 1e16, and an
  // ordinary fraction stays exact.
  EXPECT_EQ(data.collectibles.at(0).amount, 0);
  EXPECT_LT(data.collectibles.at(1).amount, 1e16);
  EXPECT_GT(data.collectibles.at(1).amount, 1e15);
  EXPECT_EQ(data.collectibles.at(2).amount, 12.5);
  EXPECT_TRUE(WasLogged("-500"));
}

TEST_F(SaveFileTest, NegativeStacksAreTakenAsEmpty) {
  Files::Replace(Path(), Scrambled(R"({"bagData":{"listItems":[{"type":0,"value":-500},)"
                                   R"({"type":1,"value":7}]},"playerStorage":{"buildings":)"
                                   R"([{"id":"market","itemsDatas":[{"type":8,"value":-3}]}]}})"));
  // The same rule holds for the bag and for the stock of a building, and the valid stack beside
  // the negative one is kept.
  const GameData data = File().Load(GameData());
  EXPECT_EQ(data.bagData.Count(ItemType::Wood), 0);
  EXPECT_EQ(data.bagData.Count(ItemType::Rock), 7);
  EXPECT_EQ(data.playerStorage.buildings.at(0)->itemsDatas.at(0).value, 0);
  EXPECT_TRUE(WasLogged("-500 of Wood"));
}

TEST_F(SaveFileTest, AFullDiskKeepsTheOldFile) {
  Save(WithTrees(2));
  // Two trees fit within 4096 bytes and 600 do not. The flush inside Save makes the write happen
  // while the limit is still in force.
  WithFileSizeLimit(4096, [this] { Save(WithTrees(600)); });

  EXPECT_TRUE(WasLogged("not saved"));
  EXPECT_EQ(SavedTrees(), 2u);
  // The half-written temporary file has to be gone as well.
  EXPECT_EQ(Files::List(Folder()), std::vector<std::string>{"data.dat"});
}

TEST_F(SaveFileTest, AKillInTheMiddleOfSavingLeavesAWholeFile) {
  // Encoded before the fork, so the child spends its time on replacing the file. The sizes differ
  // widely, which makes a mixture of the two easy to tell.
  const std::string saves[] = {EncodeSave(WithTrees(2), kKey), EncodeSave(WithTrees(600), kKey)};
  Files::Replace(Path(), saves[0]);
  for (int round = 0; round < 40; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      // The child has no way out of this loop but the kill, so it cannot return into the test
      // runner.
      for (unsigned i = 0;; ++i) Files::Replace(Path(), saves[i % 2]);
    }
    // The delay grows from 1 ms to about 6.3 ms over the rounds, so the kills fall at different
    // points of a write.
    usleep(1000 + 137 * round);
    kill(saver, SIGKILL);
    // Waits until the child is really gone; otherwise it might still change the file during the
    // read.
    waitpid(saver, nullptr, 0);
    const std::optional<std::string> left = Files::Read(Path());
    ASSERT_TRUE(left == saves[0] || left == saves[1]) << "round " << round;
  }
}

}  // namespace
}  // namespace game
