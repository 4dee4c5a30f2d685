#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Writes compact JSON straight into a text. What it writes can always be read back: a number that
/// is not finite becomes 0 and malformed UTF-8 the replacement character.
class JsonWriter {
 public:
  JsonWriter() = default;
  /// Writes into the room of `buffer`, over what it held.
  explicit JsonWriter(std::string buffer) : text_(std::move(buffer)) { text_.clear(); }

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);

  void Null() { Raw("null"); }
  void Bool(bool value) { Raw(value ? "true" : "false"); }
  void Integer(std::int64_t value);
  void Number(float value);
  void Number(double value);
  void String(std::string_view value);
  /// A value that is JSON already.
  void Raw(std::string_view json);

  /// The length of what has been written so far.
  std::size_t Size() const { return text_.size(); }
  std::string Take() { return std::move(text_); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void Separate();
  void Escape(std::string_view value);

  std::string text_;
  bool needsComma_ = false;
};

}  // namespace engine
