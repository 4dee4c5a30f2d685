#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class JsonMode {
  /// For replies and settings: keys that match no field are ignored, and so is a null.
  Lenient,
  /// For saves, which are written whole: keys that match no field are ignored, but a field that is
  /// null has lost its value, which is an error.
  Saved,
  /// For our own content: such a key, or an enumeration out of range, is an error.
  Strict,
};

/// A value in a parsed JSON text. Asking it for what it is not throws a `JsonError` that names the
/// file, the entry and the key.
class JsonNode {
 public:
  /// `source` is what errors call the text.
  static JsonNode Parse(std::string_view text, std::string source = "JSON",
                        JsonMode mode = JsonMode::Lenient);

  bool IsNull() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;
  bool IsStrict() const;
  JsonMode Mode() const;

  bool AsBool() const;
  double AsNumber() const;
  /// Drops a fraction and saturates.
  std::int64_t AsInteger() const;
  const std::string& AsString() const;
  std::vector<JsonNode> Elements() const;
  /// An object's keys, in the order of the text.
  std::vector<std::string> Keys() const;
  std::optional<JsonNode> Find(std::string_view key) const;
  /// A member that must be there.
  JsonNode operator[](std::string_view key) const;

  std::string Dump(bool isIndented = false) const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;
  JsonNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
      : document_(std::move(document)), value_(&value) {}

  std::shared_ptr<const Document> document_;
  const nlohmann::ordered_json* value_;
};

}  // namespace engine
