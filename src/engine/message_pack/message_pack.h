#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class MessagePackError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Writes each value in its shortest form.
class MessagePackWriter {
 public:
  void Nil();
  void Bool(bool value);
  void Integer(std::int64_t value);
  void String(std::string_view value);
  /// The entries follow.
  void ArrayHeader(std::size_t count);

  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

/// A decoded value. Asking it for what it is not throws a `MessagePackError`.
struct MessagePackNode {
  struct Nil {};
  /// A map, a float or the like, which no record of ours holds.
  struct Other {};
  using Array = std::vector<MessagePackNode>;

  /// Reads the first value of `bytes`, within limits on its depth and size.
  static MessagePackNode Parse(std::string_view bytes);

  bool IsNil() const { return std::holds_alternative<Nil>(value); }
  template <class T>
  const T& As() const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw MessagePackError("a value has the wrong type");
  }

  std::variant<Nil, Other, bool, std::int64_t, std::string, Array> value;
};

/// A record travels as an array without keys, and declares its entries once:
/// `auto Layout() { return std::tie(name, value); }`. An entry may be a bool, whole number,
/// enumeration, text, another record, or a vector or optional of those.
template <class T>
concept PackedRecord = requires(T record) { record.Layout(); };

template <class T>
void Pack(MessagePackWriter& writer, const T& value) {
  if constexpr (std::same_as<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    writer.Integer(static_cast<std::int64_t>(value));
  } else if constexpr (std::same_as<T, std::string>) {
    writer.String(value);
  } else if constexpr (PackedRecord<T>) {
    // The layout is only read.
    const auto entries = const_cast<T&>(value).Layout();
    writer.ArrayHeader(std::tuple_size_v<decltype(entries)>);
    std::apply([&writer](const auto&... entry) { (Pack(writer, entry), ...); }, entries);
  } else if constexpr (requires { value.has_value(); }) {
    value ? Pack(writer, *value) : writer.Nil();
  } else {
    writer.ArrayHeader(value.size());
    for (const auto& element : value) Pack(writer, element);
  }
}

/// Entries that a record does not know are skipped, and missing ones keep their values.
template <class T>
void Unpack(const MessagePackNode& node, T& value) {
  if constexpr (std::same_as<T, bool>) {
    value = node.As<bool>();
  } else if constexpr (std::integral<T>) {
    if (!std::in_range<T>(node.As<std::int64_t>())) throw MessagePackError("a number is too large");
    value = static_cast<T>(node.As<std::int64_t>());
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number = 0;
    Unpack(node, number);
    value = static_cast<T>(number);
  } else if (node.IsNil()) {
    value = {};
  } else if constexpr (std::same_as<T, std::string>) {
    value = node.As<std::string>();
  } else if constexpr (PackedRecord<T>) {
    const auto& entries = node.As<MessagePackNode::Array>();
    auto next = entries.begin();
    const auto take = [&](auto& field) {
      if (next != entries.end()) Unpack(*next++, field);
    };
    std::apply([&take](auto&... field) { (take(field), ...); }, value.Layout());
  } else if constexpr (requires { value.has_value(); }) {
    Unpack(node, value.emplace());
  } else {
    value.clear();
    for (const auto& entry : node.As<MessagePackNode::Array>()) Unpack(entry, value.emplace_back());
  }
}

template <class T>
std::string ToMessagePack(const T& value) {
  MessagePackWriter writer;
  Pack(writer, value);
  return writer.Take();
}

/// None for nil; throws a `MessagePackError`.
template <class T>
std::optional<T> FromMessagePack(std::string_view bytes) {
  std::optional<T> value;
  Unpack(MessagePackNode::Parse(bytes), value);
  return value;
}

}  // namespace engine
