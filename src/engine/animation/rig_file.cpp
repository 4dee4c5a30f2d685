/*
 * Turns rig JSON into a RigFile and folds it into the rigs it extends. Read fills one file through
 * the Describe and ReadFrom methods, then reads its base by recursion and lays the file over the
 * result. Entries still refer to one another by name here, so an overlay can replace or add them
 * without renumbering.
 */
#include "engine/animation/rig_file.h"

#include "engine/assets/assets.h"

namespace engine {
namespace {

// Read starts at depth 0, so a chain of eight bases passes and a ninth fails; a rig that extends
// itself in a circle ends the same way.
constexpr int kMaxExtendsDepth = 8;

void DescribePlacement(Fields& field, Rig::Placement& placement) {
  field("x", placement.position.x);
  field("y", placement.position.y);
  field("rotation", placement.rotation);
  field("scaleX", placement.scale.x);
  field("scaleY", placement.scale.y);
}

/// `width` is how many numbers make a value.
Track ReadTrack(const JsonNode& node, std::size_t width) {
  // With a width of 2, [0.5, 10, 20] is time 0.5 and value (10, 20), and a string at the end is
  // the ease. Without that string the key keeps its default ease.
  Track track;
  for (const JsonNode& element : node.Elements()) {
    const std::vector<JsonNode> parts = element.Elements();
    const bool hasEase = !parts.empty() && parts.back().IsString();
    if (parts.size() != 1 + width + (hasEase ? 1 : 0)) {
      element.Fail(fmt::format("expected a time, {} number(s) and perhaps an ease", width));
    }
    Track::Key key;
    ReadJson(parts[0], key.time);
    ReadJson(parts[1], key.value.x);
    if (width == 2) ReadJson(parts[2], key.value.y);
    if (hasEase) ReadJson(parts.back(), key.ease);
    if (track.IsKeyed() && key.time < track.keys.back().time) element.Fail("out of order");
    track.keys.push_back(key);
  }
  return track;
}

// An entry that both maps hold is replaced whole, not merged: a clip written again loses the
// tracks of its base.
template <class Map>
void OverlayMap(Map& base, const Map& top) {
  for (const auto& [name, value] : top) base[name] = value;
}

}  // namespace

void RigFile::Bone::Describe(Fields& field) {
  field.Required("name", name);
  field("parent", parent);
  DescribePlacement(field, rest);
}

void RigFile::Slot::Describe(Fields& field) {
  field.Required("name", name);
  field.Required("bone", bone);
  field("hidden", hidden);
}

void RigFile::Attachment::Describe(Fields& field) {
  field.Required("sprite", sprite);
  DescribePlacement(field, placement);
}

void RigFile::KeyedTracks::ReadFrom(const JsonNode& node) {
  for (const std::string& key : node.Keys()) {
    if (key == "move") {
      move = ReadTrack(node[key], 2);
    } else if (key == "rotate") {
      rotate = ReadTrack(node[key], 1);
    } else if (key == "scale") {
      scale = ReadTrack(node[key], 2);
    } else if (key == "alpha") {
      alpha = ReadTrack(node[key], 1);
    } else if (key == "show") {
      show = ReadTrack(node[key], 1);
    } else {
      node[key].Fail("unknown track");
    }
  }
  // Replaces any ease written for a show key, as the value is a switch: SlotAlpha only asks
  // whether it is 0.
  for (Track::Key& key : show.keys) key.ease = Ease::Step;
}

void RigFile::ClipEvent::Describe(Fields& field) {
  field.Required("time", time);
  field.Required("name", name);
}

void RigFile::Clip::Describe(Fields& field) {
  field.Required("duration", duration);
  field("loop", loop);
  field("bones", bones);
  field("slots", slots);
  field("objects", objects);
  field("events", events);
  // A loop needs a length above 0, while a clip that plays once may last 0.
  field.Check(loop ? duration > 0 : duration >= 0, "duration is too short");
  for (const ClipEvent& event : events) {
    field.Check(event.time >= 0 && event.time <= duration, "an event lies outside the duration");
  }
}

void RigFile::State::Describe(Fields& field) {
  field("clip", clip);
  field("speed", speed);
  field("speedParameter", speedParameter);
  field("next", next);
}

void RigFile::Transition::Describe(Fields& field) {
  field("from", from);
  field.Required("to", to);
  field("when", when);
  field("trigger", trigger);
  // Fails when both are given and when neither is, as the two emptiness tests are then equal.
  field.Check(when.empty() != trigger.empty(), "expected either when or trigger");
}

void RigFile::Parameter::ReadFrom(const JsonNode& node) {
  initial = static_cast<float>(node.IsBool() ? node.AsBool() : node.AsNumber());
}

void RigFile::Describe(Fields& field) {
  field("extends", extends);
  field("bones", bones);
  field("slots", slots);
  field("skins", skins);
  field("clips", clips);
  field("entry", entry);
  field("parameters", parameters);
  field("states", states);
  field("transitions", transitions);
}

std::string RigFile::AddressOf(std::string_view name) { return fmt::format("rigs/{}.json", name); }

RigFile RigFile::Read(const JsonNode& node, int depth) {
  RigFile file;
  ReadJson(node, file);
  if (file.extends.empty()) return file;

  const std::string address = AddressOf(file.extends);
  if (!Assets::Exists(address)) node["extends"].Fail("unknown rig " + file.extends);
  if (depth == kMaxExtendsDepth) node["extends"].Fail("the rig extends itself");
  RigFile base = Read(Assets::ReadJsonNode(address), depth + 1);
  base.Overlay(file);
  return base;
}

void RigFile::Overlay(const RigFile& top) {
  // A known bone is replaced where it stands and a new one goes to the end, so the inherited order
  // holds; PoseBones needs each parent ahead of its children.
  for (const Bone& bone : top.bones) {
    const int index = Rig::IndexOf(bones, bone.name);
    (index == Rig::kNone ? bones.emplace_back() : bones[index]) = bone;
  }
  // An empty list means that the slots are inherited. This goes before the skins and clips below,
  // so that only inherited entries are dropped.
  if (!top.slots.empty()) ReplaceSlots(top.slots);
  for (const auto& [name, skin] : top.skins) OverlayMap(skins[name], skin);
  OverlayMap(clips, top.clips);
  OverlayMap(parameters, top.parameters);
  OverlayMap(states, top.states);
  transitions.insert(transitions.end(), top.transitions.begin(), top.transitions.end());
  if (!top.entry.empty()) entry = top.entry;
}

/// What has been inherited for a slot goes with the slot.
void RigFile::ReplaceSlots(const std::vector<Slot>& newSlots) {
  // The lookup in isGone needs the new list in place first. If head and hat become head and cape,
  // the attachments and tracks for hat go.
  slots = newSlots;
  const auto isGone = [this](const auto& bySlot) {
    return Rig::IndexOf(slots, bySlot.first) == Rig::kNone;
  };
  for (auto& [name, skin] : skins) std::erase_if(skin, isGone);
  for (auto& [name, clip] : clips) std::erase_if(clip.slots, isGone);
}

}  // namespace engine
