#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/record.h"
#include "engine/message_pack/message_pack.h"

namespace service_sdk {

/// A reply as it reaches a callback: a text, or a record that may be absent.
template <class T>
using Decoded = std::conditional_t<std::is_same_v<T, std::string>, std::string, std::optional<T>>;

/// A formatter of whichever type, as the resolver's table holds it.
class AnyResponseFormatter {
 public:
  virtual ~AnyResponseFormatter() = default;
};

template <class T>
class IResponseFormatter : public AnyResponseFormatter {
 public:
  /// Throws when the bytes are malformed.
  virtual Decoded<T> Deserialize(std::string_view bytes) const = 0;
};

template <class T>
class JsonFormatter : public IResponseFormatter<T> {
 public:
  Decoded<T> Deserialize(std::string_view bytes) const override {
    if (bytes.empty()) return {};
    const engine::JsonNode node = engine::JsonNode::Parse(bytes);
    Decoded<T> reply;
    if (!node.IsNull()) engine::ReadJson(node, reply);
    return reply;
  }
};

template <class T>
class MessagePackFormatter : public IResponseFormatter<T> {
 public:
  Decoded<T> Deserialize(std::string_view bytes) const override {
    return engine::FromMessagePack<T>(bytes);
  }
};

class StringFormatter : public IResponseFormatter<std::string> {
 public:
  std::string Deserialize(std::string_view bytes) const override { return std::string(bytes); }
};

}  // namespace service_sdk
