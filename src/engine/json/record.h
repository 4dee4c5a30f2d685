#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/json/json_node.h"
#include "engine/json/json_writer.h"

namespace engine {

template <class T>
void ReadJson(const JsonNode& node, T& value);
template <class T>
void WriteJson(JsonWriter& writer, const T& value);

/// The members of an object that its record has no field for, each as its JSON text, in the order
/// of the text.
struct OtherKeys {
  using Member = std::pair<std::string, std::string>;

  std::vector<Member> members;
};

/// What a record declares its fields to, once, for both reading and writing:
///
///     void Describe(Fields& field) {
///       field("type", type);
///       field.Required("value", value);
///     }
///
/// A field may be a bool, number, text, enumeration (written as its number; read from its name
/// too), `Vec2`, `Color`, another record, or a vector, text-keyed map, optional or shared pointer
/// of those. A type with another shape offers `void ReadFrom(const JsonNode&)`, `void
/// WriteTo(JsonWriter&) const` or both instead. A record that is stored, and may have been
/// written by a newer version, keeps the keys that it does not know with `field.Keep(others)`.
class Fields {
 public:
  explicit Fields(JsonWriter& writer) : writer_(&writer) {}
  explicit Fields(const JsonNode& node) : node_(&node) {}

  /// A key that is missing, or null, leaves the field as it is.
  template <class T>
  void operator()(std::string_view key, T& value) {
    if (writer_) {
      writer_->Key(key);
      WriteJson(*writer_, value);
    } else if (const std::optional<JsonNode> member = Take(key)) {
      ReadJson(*member, value);
    }
  }

  template <class T>
  void Required(std::string_view key, T& value) {
    if (node_) (*node_)[key];
    (*this)(key, value);
  }

  /// Rejects what has been read unless `isSound`.
  void Check(bool isSound, std::string_view problem) const {
    if (node_ && !isSound) node_->Fail(problem);
  }
  /// The same, for the value of one key, which the error then names.
  void Check(std::string_view key, bool isSound, std::string_view problem) const {
    if (!node_ || isSound) return;
    const std::optional<JsonNode> member = node_->Find(key);
    (member ? *member : *node_).Fail(problem);
  }

  /// Declared after every field: reading takes in the keys that none of them has taken, over those
  /// already kept, and writing puts the kept ones back after the fields. Strict reading keeps none.
  void Keep(OtherKeys& others);

  void RejectUnknownKeys() const;

  bool IsReading() const { return node_ != nullptr; }

 private:
  bool IsKnown(const std::string& key) const;

  std::optional<JsonNode> Take(std::string_view key);

  JsonWriter* writer_ = nullptr;
  const JsonNode* node_ = nullptr;
  std::vector<std::string_view> knownKeys_;
};

namespace detail {

template <class T>
concept Record = requires(T record, Fields fields) { record.Describe(fields); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;

void Read(const JsonNode& node, bool& value);
void Read(const JsonNode& node, float& value);
void Read(const JsonNode& node, double& value);
void Read(const JsonNode& node, std::string& value);
/// From {"x": 1, "y": 2} or [1, 2].
void Read(const JsonNode& node, Vec2& value);
void Read(const JsonNode& node, Color& value);
void Write(JsonWriter& writer, Vec2 value);
void Write(JsonWriter& writer, const Color& value);

template <class E>
E ReadEnum(const JsonNode& node) {
  if constexpr (NamedEnum<E>) {
    if (node.IsString()) {
      if (const std::optional<E> member = ParseEnum<E>(node.AsString())) return *member;
      node.Fail("unknown name " + node.AsString());
    }
    if (node.IsStrict() && NameOf(static_cast<E>(Truncate(node.AsNumber()))).empty()) {
      node.Fail("out of range");
    }
  }
  return static_cast<E>(Truncate(node.AsNumber()));
}

}  // namespace detail

template <class T>
void ReadJson(const JsonNode& node, T& value) {
  if constexpr (requires { value.ReadFrom(node); }) {
    value.ReadFrom(node);
  } else if constexpr (requires { detail::Read(node, value); }) {
    detail::Read(node, value);
  } else if constexpr (std::same_as<T, std::int64_t>) {
    value = node.AsInteger();
  } else if constexpr (std::integral<T>) {
    value = Truncate<T>(node.AsNumber());
  } else if constexpr (std::is_enum_v<T>) {
    value = detail::ReadEnum<T>(node);
  } else if constexpr (detail::Record<T>) {
    Fields fields(node);
    value.Describe(fields);
    fields.RejectUnknownKeys();
  } else if constexpr (detail::Shared<T>) {
    value = std::make_shared<typename T::element_type>();
    ReadJson(node, *value);
  } else if constexpr (detail::Optional<T>) {
    ReadJson(node, value.emplace());
  } else if constexpr (detail::Map<T>) {
    for (const std::string& key : node.Keys()) ReadJson(node[key], value[key]);
  } else {
    value.clear();
    for (const JsonNode& element : node.Elements()) ReadJson(element, value.emplace_back());
  }
}

template <class T>
void WriteJson(JsonWriter& writer, const T& value) {
  if constexpr (requires { value.WriteTo(writer); }) {
    value.WriteTo(writer);
  } else if constexpr (std::same_as<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    writer.Integer(static_cast<std::int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    writer.Number(value);
  } else if constexpr (std::same_as<T, std::string>) {
    writer.String(value);
  } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Color>) {
    detail::Write(writer, value);
  } else if constexpr (detail::Record<T>) {
    writer.BeginObject();
    Fields fields(writer);
    // Describing a record to a writer only reads it.
    const_cast<T&>(value).Describe(fields);
    writer.EndObject();
  } else if constexpr (detail::Shared<T>) {
    value ? WriteJson(writer, *value) : WriteJson(writer, typename T::element_type());
  } else if constexpr (detail::Optional<T>) {
    value ? WriteJson(writer, *value) : writer.Null();
  } else if constexpr (detail::Map<T>) {
    writer.BeginObject();
    for (const auto& [key, member] : value) {
      writer.Key(key);
      WriteJson(writer, member);
    }
    writer.EndObject();
  } else if constexpr (requires { value.begin(); }) {
    writer.BeginArray();
    for (const auto& element : value) WriteJson(writer, element);
    writer.EndArray();
  } else {
    throw JsonError("this type can only be read");
  }
}

template <class T>
std::string ToJson(const T& value) {
  JsonWriter writer;
  WriteJson(writer, value);
  return writer.Take();
}

/// Reads `text` over `defaults`; throws a `JsonError`.
template <class T>
T FromJson(std::string_view text, T defaults = {}) {
  ReadJson(JsonNode::Parse(text), defaults);
  return defaults;
}

}  // namespace engine
