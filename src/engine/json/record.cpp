/*
 * Does the part of reading and writing records that needs no templates: the keeping of keys, and
 * the basic values. A `Fields` has either a writer or a node, and that decides its direction.
 * While reading, `Take` notes each key that is asked for, and `Keep` and `RejectUnknownKeys` treat
 * the others as unknown, so both must come after the last field.
 */
#include "engine/json/record.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

std::optional<JsonNode> Fields::Take(std::string_view key) {
  // Noted before the lookup, so that a null member still counts as known. Only a view is stored,
  // so the key's text must outlive this object.
  knownKeys_.push_back(key);
  std::optional<JsonNode> member = node_->Find(key);
  if (!member || !member->IsNull()) return member;
  // In the other two modes a null reads like a missing key, and the field keeps its value.
  if (node_->Mode() == JsonMode::Saved) member->Fail("null in place of a value");
  return std::nullopt;
}

void Fields::Keep(OtherKeys& others) {
  if (writer_) {
    for (const auto& [key, json] : others.members) {
      writer_->Key(key);
      writer_->Raw(json);
    }
    return;
  }
  // Our own content names only keys that we know.
  if (node_->IsStrict()) return;
  for (const std::string& key : node_->Keys()) {
    if (IsKnown(key)) continue;
    std::string json = (*node_)[key].Dump();
    // A key kept earlier gets its new value in its old place, and a new one goes to the end: with
    // a=1 kept, reading b=3 and a=2 leaves a=2, b=3.
    const auto kept = std::ranges::find(others.members, key, &OtherKeys::Member::first);
    if (kept == others.members.end()) {
      others.members.emplace_back(key, std::move(json));
    } else {
      kept->second = std::move(json);
    }
  }
}

void Fields::RejectUnknownKeys() const {
  if (!node_->IsStrict()) return;
  for (const std::string& key : node_->Keys()) {
    if (!IsKnown(key)) node_->Fail(fmt::format("unknown key \"{}\"", key));
  }
}

bool Fields::IsKnown(const std::string& key) const {
  return std::find(knownKeys_.begin(), knownKeys_.end(), key) != knownKeys_.end();
}

namespace detail {

void Read(const JsonNode& node, bool& value) { value = node.AsBool(); }

void Read(const JsonNode& node, float& value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // A value such as 1e300 has no `float`, and casting it unclamped would be undefined.
  value = static_cast<float>(std::clamp(node.AsNumber(), -kLargest, kLargest));
}

void Read(const JsonNode& node, double& value) { value = node.AsNumber(); }

void Read(const JsonNode& node, std::string& value) { value = node.AsString(); }

void Read(const JsonNode& node, Vec2& value) {
  // Whatever is not a list is read as an object, so a plain number fails with "expected an
  // object". A missing "x" or "y" leaves that part as it was, whereas a list must hold both.
  if (!node.IsArray()) {
    Fields field(node);
    field("x", value.x);
    field("y", value.y);
    field.RejectUnknownKeys();
    return;
  }
  const std::vector<JsonNode> pair = node.Elements();
  if (pair.size() != 2) node.Fail("expected two numbers");
  Read(pair[0], value.x);
  Read(pair[1], value.y);
}

void Read(const JsonNode& node, Color& value) {
  const std::optional<Color> color = Color::Parse(node.AsString());
  if (!color) node.Fail("expected a colour such as #3b2a36");
  value = *color;
}

void Write(JsonWriter& writer, Vec2 value) {
  writer.BeginObject();
  Fields field(writer);
  field("x", value.x);
  field("y", value.y);
  writer.EndObject();
}

void Write(JsonWriter& writer, const Color& value) {
  std::string text = "#";
  for (const float channel : {value.r, value.g, value.b, value.a}) {
    // The clamp keeps each channel to two digits. 0.5 gives 127.5, which rounds to 128 and is
    // written as 80; alpha is always included, so opaque red is #ff0000ff.
    text += fmt::format("{:02x}", std::lround(Clamp01(channel) * 255));
  }
  writer.String(text);
}

}  // namespace detail
}  // namespace engine
