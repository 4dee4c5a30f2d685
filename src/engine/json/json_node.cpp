/*
 * Wraps a parsed document in light nodes, each a pointer to one value and a share in the document
 * that owns it, so a node stays usable after the root node is gone. `Parse` checks the raw text
 * before the library sees it. The accessors test the type first and go to `Fail` on a mismatch,
 * which finds the value's path from the root for the message.
 */
#include "engine/json/json_node.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/math.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// The library copies and prints values recursively, so depth is bounded before it sees a text.
constexpr int kDeepestNesting = 100;

// Counts the brackets outside strings: 100 open at once pass, the 101st does not. Nothing else is
// checked, and malformed text is left for the parser to refuse.
bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool isInString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      isInString = !isInString;
    } else if (isInString) {
      // Skips the character after a backslash, so that an escaped quote does not end the string
      // and expose the brackets behind it.
      i += c == '\\';
    } else if (c == '[' || c == '{') {
      if (++depth > kDeepestNesting) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

/// What an entry of a list is called in an error: its id or name if it has one, else its index.
std::string LabelOf(const Json& entry, const std::string& index) {
  for (const char* key : {"id", "name"}) {
    // The library's `find` gives `end()` for an entry that is not an object, so plain numbers and
    // nested lists fall back to the index.
    const auto label = entry.find(key);
    if (label != entry.end() && label->is_string()) return label->get<std::string>();
  }
  return index;
}

/// The way from `from` down to `target`. Searched for only when an error needs it.
std::optional<std::string> PathTo(const Json& from, const Json* target) {
  // Compares addresses and not values, so that of two equal entries the right one is found.
  if (&from == target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& [key, member] : from.items()) {
    if (const auto rest = PathTo(member, target)) {
      // For a list `key` is the index as text. An entry of "items" with the id "sword" gives
      // "/items/sword", and one without id or name "/items/2".
      return "/" + (from.is_array() ? LabelOf(member, key) : key) + *rest;
    }
  }
  return std::nullopt;
}

}  // namespace

struct JsonNode::Document {
  Json root;
  std::string source;
  JsonMode mode;
};

JsonNode JsonNode::Parse(std::string_view text, std::string source, JsonMode mode) {
  if (IsNestedTooDeeply(text)) throw JsonError(source + ": nested too deeply");
  // The library would take a NUL for the end of the text.
  if (text.find('\0') != text.npos) throw JsonError(source + ": holds a NUL");
  try {
    // The document is constant and stays in one place, so the pointers that nodes hold into it are
    // good for as long as one of those nodes lives.
    const auto document = std::make_shared<const Document>(Json::parse(text), source, mode);
    return {document, document->root};
  } catch (const Json::exception& error) {
    throw JsonError(fmt::format("{}: {}", source, error.what()));
  }
}

bool JsonNode::IsNull() const { return value_->is_null(); }
bool JsonNode::IsBool() const { return value_->is_boolean(); }
bool JsonNode::IsNumber() const { return value_->is_number(); }
bool JsonNode::IsString() const { return value_->is_string(); }
bool JsonNode::IsArray() const { return value_->is_array(); }
bool JsonNode::IsObject() const { return value_->is_object(); }
bool JsonNode::IsStrict() const { return document_->mode == JsonMode::Strict; }
JsonMode JsonNode::Mode() const { return document_->mode; }

bool JsonNode::AsBool() const {
  if (!IsBool()) Fail("expected true or false");
  return value_->get<bool>();
}

double JsonNode::AsNumber() const {
  if (!IsNumber()) Fail("expected a number");
  return value_->get<double>();
}

std::int64_t JsonNode::AsInteger() const {
  // Whole numbers skip `double`, which is not exact for all of them beyond 2^53. The unsigned case
  // must come first, because `is_number_integer` is true for it as well and a value above
  // INT64_MAX would turn negative. A fraction such as 2.9 goes through `AsNumber` and gives 2;
  // what is no number fails there.
  if (value_->is_number_unsigned()) {
    return static_cast<std::int64_t>(
        std::min<std::uint64_t>(value_->get<std::uint64_t>(), INT64_MAX));
  }
  return value_->is_number_integer() ? value_->get<std::int64_t>()
                                     : Truncate<std::int64_t>(AsNumber());
}

const std::string& JsonNode::AsString() const {
  if (!IsString()) Fail("expected a text");
  // The reference points into the document, so it must not outlive the last node of it.
  return value_->get_ref<const std::string&>();
}

std::vector<JsonNode> JsonNode::Elements() const {
  if (!IsArray()) Fail("expected a list");
  std::vector<JsonNode> elements;
  elements.reserve(value_->size());
  for (const Json& element : *value_) elements.push_back({document_, element});
  return elements;
}

std::vector<std::string> JsonNode::Keys() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::string> keys;
  for (const auto& member : value_->items()) keys.push_back(member.key());
  return keys;
}

std::optional<JsonNode> JsonNode::Find(std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  // An ordered object keeps its members in a vector, so each lookup is a linear search. A member
  // that is null is still found; only an absent key gives `nullopt`.
  for (const auto& [name, member] : value_->get_ref<const Json::object_t&>()) {
    if (name == key) return JsonNode(document_, member);
  }
  return std::nullopt;
}

JsonNode JsonNode::operator[](std::string_view key) const {
  std::optional<JsonNode> member = Find(key);
  if (!member) Fail(fmt::format("the key \"{}\" is missing", key));
  return *std::move(member);
}

// An indent of -1 puts everything on one line.
std::string JsonNode::Dump(bool isIndented) const { return value_->dump(isIndented ? 4 : -1); }

void JsonNode::Fail(std::string_view problem) const {
  // The root has an empty path, which gives "save.json: expected an object"; a deeper value gives
  // "save.json at /items/sword: expected a number".
  const std::string path = PathTo(document_->root, value_).value_or("");
  throw JsonError(
      fmt::format("{}{}{}: {}", document_->source, path.empty() ? "" : " at ", path, problem));
}

}  // namespace engine
