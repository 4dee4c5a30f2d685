/*
 * Builds rigs from JSON and keeps them in a shared library by name. A Linker goes through the
 * parsed file once and replaces names with list indices, so that playing needs no lookups by name;
 * an unknown name throws, and nothing is stored. Lists that belong together, such as a clip's
 * tracks and the rig's bones, slots or objects, have the same order and length, which the animator
 * relies on. Track::At then reads values between keys.
 */
#include "engine/animation/rig.h"

#include "engine/animation/rig_file.h"
#include "engine/assets/assets.h"

namespace engine {
namespace {

/// Turns the names in a rig file into places in the rig's lists.
class Linker {
 public:
  // The name is set at once because Fail builds the file's address from it.
  Linker(std::string_view name, const RigFile& file) : file_(file) { rig_.name = name; }

  Rig Link() && {
    // Each step needs the lists of those before it: skins need the slots, and all state names must
    // be known before a state or transition refers to one further down. Parameters that only a
    // transition mentions are added last, too late for a state's speedParameter.
    LinkSkeleton();
    LinkSkins();
    ListNames();
    for (Rig::State& state : rig_.states) LinkState(state);
    for (const RigFile::Transition& transition : file_.transitions) LinkTransition(transition);
    rig_.entry = Optional(rig_.states, file_.entry, "entry");
    return std::move(rig_);
  }

 private:
  [[noreturn]] void Fail(std::string_view where, std::string_view name) const {
    throw JsonError(
        fmt::format("{}: {}: unknown name {}", RigFile::AddressOf(rig_.name), where, name));
  }

  template <class Entry>
  int Required(const std::vector<Entry>& list, std::string_view name, std::string_view where) {
    const int index = Rig::IndexOf(list, name);
    if (index == Rig::kNone) Fail(where, name);
    return index;
  }

  template <class Entry>
  int Optional(const std::vector<Entry>& list, std::string_view name, std::string_view where) {
    // An empty name is a valid way to say none; a name that is given but unknown still throws.
    return name.empty() ? Rig::kNone : Required(list, name, where);
  }

  void LinkSkeleton() {
    for (const RigFile::Bone& bone : file_.bones) {
      // Only the bones read so far are searched, so a parent has to be listed before its children,
      // and parent indices are always the smaller ones.
      const int parent = Optional(rig_.bones, bone.parent, "bones." + bone.name + ".parent");
      rig_.bones.push_back({bone.name, parent, bone.rest});
    }
    for (const RigFile::Slot& slot : file_.slots) {
      const int bone = Required(rig_.bones, slot.bone, "slots." + slot.name + ".bone");
      rig_.slots.push_back({slot.name, bone, slot.hidden});
    }
  }

  void LinkSkins() {
    for (const auto& [name, attachments] : file_.skins) {
      // A skin has one place for each slot; slots it does not name keep an empty attachment.
      Rig::Skin& skin = rig_.skins[name] = Rig::Skin(rig_.slots.size());
      for (const auto& [slot, attachment] : attachments) {
        skin[Required(rig_.slots, slot, "skins." + name)] = attachment;
      }
    }
  }

  void ListNames() {
    for (const auto& [name, parameter] : file_.parameters) {
      rig_.parameters.push_back({name, parameter.initial});
    }
    // Each clip gives a state of its own name. The object list gathers the paths of all clips,
    // each path once.
    for (const auto& [name, clip] : file_.clips) {
      rig_.states.push_back({name});
      for (const auto& [path, tracks] : clip.objects) {
        if (!std::count(rig_.objects.begin(), rig_.objects.end(), path)) {
          rig_.objects.push_back(path);
        }
      }
    }
    for (const auto& [name, state] : file_.states) {
      // Entries named like a clip already have their state and only refine it, so no name appears
      // twice.
      if (!file_.clips.contains(name)) rig_.states.push_back({name});
    }
  }

  void LinkState(Rig::State& state) {
    const auto listed = file_.states.find(state.name);
    // A clip without an entry among the states is linked with the defaults.
    const RigFile::State written = listed == file_.states.end() ? RigFile::State() : listed->second;
    const std::string where = "states." + state.name;
    // A state that names no clip uses the one of its own name, and linking fails if there is none.
    const std::string& clip = written.clip.empty() ? state.name : written.clip;
    if (!file_.clips.contains(clip)) Fail(where + ".clip", clip);
    state.clip = LinkClip(file_.clips.at(clip), "clips." + clip);
    state.speed = written.speed;
    state.speedParameter =
        Optional(rig_.parameters, written.speedParameter, where + ".speedParameter");
    state.next = Optional(rig_.states, written.next, where + ".next");
  }

  Rig::Clip LinkClip(const RigFile::Clip& written, const std::string& where) {
    Rig::Clip clip{written.duration, written.loop};
    clip.bones = LinkTracks(rig_.bones, written.bones, where + ".bones");
    clip.slots = LinkTracks(rig_.slots, written.slots, where + ".slots");
    // A clip that keys any object gets tracks for every object of the rig, empty ones included, so
    // that index i means the same object everywhere. One that keys none keeps an empty list, and
    // the animator need not pose for it.
    if (!written.objects.empty()) {
      for (const std::string& path : rig_.objects) {
        Tracks& tracks = clip.objects.emplace_back();
        if (written.objects.contains(path)) tracks = written.objects.at(path);
      }
    }
    for (const Rig::ClipEvent& event : written.events) {
      // Inserting before the first later event sorts by time and keeps the file's order among
      // equals: 0.5, 0.2, 0.5 becomes 0.2, 0.5, 0.5. The animator raises events in list order and
      // stops at the first one not yet due.
      const auto isLater = [&event](const auto& other) { return other.time > event.time; };
      clip.events.insert(std::find_if(clip.events.begin(), clip.events.end(), isLater), event);
    }
    return clip;
  }

  template <class Entry>
  std::vector<Tracks> LinkTracks(const std::vector<Entry>& list,
                                 const RigFile::TracksByName& written, const std::string& where) {
    std::vector<Tracks> linked(list.size());
    for (const auto& [name, tracks] : written) linked[Required(list, name, where)] = tracks;
    return linked;
  }

  void LinkTransition(const RigFile::Transition& written) {
    // Taken before the new entry is added, so the number is the transition's place in the file,
    // counted from 0.
    const std::string where = fmt::format("transitions[{}]", rig_.transitions.size());
    Rig::Transition& transition = rig_.transitions.emplace_back();
    for (const std::string& state : written.from) {
      transition.from.push_back(Required(rig_.states, state, where + ".from"));
    }
    transition.to = Required(rig_.states, written.to, where + ".to");
    transition.trigger = written.trigger;
    // A condition needs no entry among the parameters; it then starts unset.
    if (!written.when.empty() && Rig::IndexOf(rig_.parameters, written.when) == Rig::kNone) {
      rig_.parameters.push_back({written.when});
    }
    transition.when = Optional(rig_.parameters, written.when, where + ".when");
  }

  const RigFile& file_;
  Rig rig_;
};

struct Library {
  const Rig& Add(std::string_view name, const JsonNode& node) {
    // Linking is done before the insertion. A name already present keeps its rig, and map entries
    // do not move, so references handed out earlier stay valid.
    return rigs.emplace(name, Linker(name, RigFile::Read(node)).Link()).first->second;
  }

  std::map<std::string, Rig, std::less<>> rigs;
};

void CollectNames(const std::string& folder, std::vector<std::string>& names) {
  constexpr std::string_view kExtension = ".json";
  for (const std::string& entry : Assets::List("rigs/" + folder)) {
    if (entry.ends_with(kExtension)) {
      // An entry "guard.json" in the folder "npc/" becomes "npc/guard"; entries without the
      // extension are taken for folders.
      names.push_back(folder + entry.substr(0, entry.size() - kExtension.size()));
    } else {
      CollectNames(folder + entry + "/", names);
    }
  }
}

}  // namespace

Vec2 Track::At(float time, Vec2 rest) const {
  if (keys.empty()) return rest;
  // Relies on keys in ascending time. The search is for a strictly later key, so a time exactly on
  // a key yields that key's value and the division below never has a zero divisor.
  const auto next =
      std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  // Before the first key its value holds, not the rest value.
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || last.ease == Ease::Step) return last.value;
  // Between keys at 1 s and 3 s, a time of 1.5 s gives a share of 0.25, which is then eased.
  const float share = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, Eased(last.ease, share));
}

const Rig& Rig::Get(std::string_view name) {
  Library& library = Service<Library>();
  // The file is read on the first request only; a rig added by Define under that name is found
  // here and no file is read.
  const auto known = library.rigs.find(name);
  if (known != library.rigs.end()) return known->second;
  return library.Add(name, Assets::ReadJsonNode(RigFile::AddressOf(name)));
}

const Rig& Rig::Define(std::string_view name, std::string_view json) {
  const JsonNode node = JsonNode::Parse(json, RigFile::AddressOf(name), JsonMode::Strict);
  return Service<Library>().Add(name, node);
}

std::vector<std::string> Rig::Names() {
  std::vector<std::string> names;
  // Lists what is in the asset folders, so rigs that exist only through Define do not appear.
  CollectNames("", names);
  return names;
}

}  // namespace engine
