/*
 * Writes values as MessagePack bytes and reads such bytes back into a tree of nodes. Writing
 * appends straight to the writer's text. Reading lets the library's parser call TreeBuilder for
 * each value, and the builder keeps a stack of unfinished lists until the outermost value is
 * complete.
 */
#include "engine/message_pack/message_pack.h"

#include <msgpack/null_visitor.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

namespace engine {
namespace {

// Destroying a tree recurses once per level, so this also bounds the stack. The outer list counts
// as a level, which leaves 499 nested containers.
constexpr std::size_t kMaxDepth = 500;
constexpr std::size_t kMaxValues = 1 << 18;

/// A packer that appends to a text.
class Packer : public msgpack::packer<Packer> {
 public:
  explicit Packer(std::string& bytes) : packer(this), bytes_(bytes) {}
  void write(const char* bytes, std::size_t count) { bytes_.append(bytes, count); }

 private:
  std::string& bytes_;
};

/// Builds the tree as values arrive, so that a count which the bytes only claim costs nothing.
class TreeBuilder : public msgpack::null_visitor {
 public:
  // Needs a successful parse, after which the outer list holds the one finished value.
  MessagePackNode Take() { return std::move(open_.front().front()); }

  bool visit_nil() { return Add({}); }
  bool visit_boolean(bool value) { return Add({value}); }
  bool visit_negative_integer(std::int64_t value) { return Add({value}); }
  // Nodes hold signed numbers, so anything from 2^63 up becomes Other instead of wrapping to a
  // negative one.
  bool visit_positive_integer(std::uint64_t value) {
    return std::in_range<std::int64_t>(value) ? Add({static_cast<std::int64_t>(value)})
                                              : AddOther();
  }
  bool visit_float32(float) { return AddOther(); }
  bool visit_float64(double) { return AddOther(); }
  bool visit_str(const char* text, std::uint32_t size) {
    return Add({std::string(std::string_view(text, size))});
  }
  bool visit_bin(const char*, std::uint32_t) { return AddOther(); }
  bool visit_ext(const char*, std::uint32_t) { return AddOther(); }
  bool start_array(std::uint32_t) { return Open(); }
  bool end_array() { return Add({Close()}); }
  bool start_map(std::uint32_t) { return Open(); }
  bool end_map() {
    // The map's keys and values were gathered like array entries and are dropped here. Its list
    // must close first, so that the Other lands in the parent.
    Close();
    return AddOther();
  }

 private:
  // A container counts when it closes, so [1, 2] counts as three. Returning false stops the
  // parser, and Parse then throws.
  bool Add(MessagePackNode node) {
    open_.back().push_back(std::move(node));
    return ++count_ <= kMaxValues;
  }
  bool AddOther() { return Add({MessagePackNode::Other()}); }
  bool Open() {
    open_.emplace_back();
    return open_.size() <= kMaxDepth;
  }
  MessagePackNode::Array Close() {
    MessagePackNode::Array entries = std::move(open_.back());
    open_.pop_back();
    return entries;
  }

  // The innermost open list is last. While [1, [2]] is read, the stack grows to three lists; each
  // end moves the last one into the list before it.
  std::vector<MessagePackNode::Array> open_{1};
  std::size_t count_ = 0;
};

}  // namespace

void MessagePackWriter::Nil() { Packer(bytes_).pack_nil(); }

void MessagePackWriter::Bool(bool value) {
  value ? Packer(bytes_).pack_true() : Packer(bytes_).pack_false();
}

void MessagePackWriter::Integer(std::int64_t value) { Packer(bytes_).pack_int64(value); }

void MessagePackWriter::String(std::string_view value) {
  const auto size = static_cast<std::uint32_t>(value.size());
  const char* body = value.data();  // NOLINT(*-stringview-data-usage): read by its size
  Packer(bytes_).pack_str(size).pack_str_body(body, size);
}

// Writes only the count, so the caller must write exactly that many values next.
void MessagePackWriter::ArrayHeader(std::size_t count) {
  Packer(bytes_).pack_array(static_cast<std::uint32_t>(count));
}

MessagePackNode MessagePackNode::Parse(std::string_view bytes) {
  TreeBuilder builder;
  if (!msgpack::parse(bytes.data(), bytes.size(), builder)) {
    throw MessagePackError("the bytes are malformed, cut off or too many");
  }
  return builder.Take();
}

}  // namespace engine
