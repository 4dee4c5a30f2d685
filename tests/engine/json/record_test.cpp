/*
 * Checks how a record that describes its fields once is written to JSON, read back leniently, and
 * refused in strict mode with a message that tells where the error lies.
 */
#include "engine/json/record.h"

#include <gmock/gmock.h>

#include <array>

namespace engine {
namespace {

enum class Side { Left, Right };
// The names stand in the order of the enumerators, so Right, whose value is 1, comes second.
constexpr auto NamesOf(Side) { return std::array{"Left", "Right"}; }

struct Door {
  std::string id;
  Side side = Side::Left;
  int width = 3;
  float stamp = 0;
  Vec2 pos{0, 0};

  // The same description serves writing and reading. The order of the calls is the order of the
  // keys in the output, and only the id must be present.
  void Describe(Fields& field) {
    field.Required("id", id);
    field("side", side);
    field("width", width);
    field("stamp", stamp);
    field("pos", pos);
  }
};

TEST(RecordTest, WritesFieldsInOrderAndAlwaysReadably) {
  // The lone byte 0xff is not valid UTF-8 and turns into the replacement character, and NAN, which
  // JSON cannot express, into 0. The stamp must keep all its digits to come back as the same
  // float.
  const std::vector<Door> doors{{"a\"\n\x01é\xff", Side::Right, -2, 76291208.f, {0.1f, NAN}}};
  EXPECT_EQ(ToJson(doors),
            "[{\"id\":\"a\\\"\\n\\u0001é\ufffd\",\"side\":1,\"width\":-2,\"stamp\":76291208,"
            "\"pos\":{\"x\":0.1,\"y\":0}}]");
  EXPECT_EQ(FromJson<std::vector<Door>>(ToJson(doors)).at(0).stamp, 76291208.f);
}

TEST(RecordTest, LenientReadingKeepsDefaultsAndSaturates) {
  EXPECT_EQ(FromJson<Door>(R"({"id": "a", "width": null, "extra": 1})").width, 3);
  // Both numbers are too large for their fields and are held within range. Side 7 is accepted as a
  // value but has no name.
  const Door door = FromJson<Door>(R"({"id": "a", "width": 1e30, "stamp": 1e300, "side": 7})");
  EXPECT_EQ(door.width, std::numeric_limits<int>::max());
  EXPECT_TRUE(std::isfinite(door.stamp));
  EXPECT_EQ(NameOf(door.side), "");
}

TEST(RecordTest, ErrorsNameTheFileTheEntryAndTheKey) {
  // An entry is named by its id where it has one, as in /a, and otherwise by its index, as in /1.
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"id": "a", "width": "wide"}])", "doors.json at /a/width: expected a number"},
      {R"([{"id": "a", "side": "Up"}])", "doors.json at /a/side: unknown name Up"},
      {R"([{"id": "a", "colour": 1}])", "doors.json at /a: unknown key \"colour\""},
      {R"([{"id": "a"}, {}])", "doors.json at /1: the key \"id\" is missing"},
      {std::string(100'000, '['), "doors.json: nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    std::vector<Door> doors;
    // Parsing happens inside the lambda too, so an error from either step is matched.
    EXPECT_THAT([&] { ReadJson(JsonNode::Parse(text, "doors.json", JsonMode::Strict), doors); },
                testing::ThrowsMessage<JsonError>(message));
  }
}

}  // namespace
}  // namespace engine
