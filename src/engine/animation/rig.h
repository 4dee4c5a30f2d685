#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/ease.h"

namespace engine {

/// One value over a clip's time. A value of one number uses x.
struct Track {
  struct Key {
    float time = 0;
    Vec2 value{0, 0};
    Ease ease = Ease::InOutSine;
  };

  bool IsKeyed() const { return !keys.empty(); }
  Vec2 At(float time, Vec2 rest) const;
  float At(float time, float rest) const { return At(time, {rest, 0}).x; }

  std::vector<Key> keys;
};

/// What a clip does to one bone, slot or scene object.
struct Tracks {
  Track move;
  Track rotate;
  Track scale;
  Track alpha;
  Track show;
};

/// A skeleton, its skins, its clips and their state machine; see docs/content.md. Lengths and
/// angles are kept as the file gives them. Entries refer to one another by their place in the
/// lists.
struct Rig {
  static constexpr int kNone = -1;

  struct Placement {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
  };
  struct Bone {
    std::string name;
    int parent = kNone;
    Placement rest;
  };
  struct Slot {
    std::string name;
    int bone = kNone;
    bool isHidden = false;
  };
  struct Attachment {
    std::string sprite;
    Placement placement;
  };
  /// By slot; a slot that the skin leaves alone has no value.
  using Skin = std::vector<std::optional<Attachment>>;

  struct ClipEvent {
    float time = 0;
    std::string name;
  };
  struct Clip {
    float duration = 0;
    bool loops = false;
    std::vector<Tracks> bones;
    std::vector<Tracks> slots;
    std::vector<Tracks> objects;
    /// In the order of their times.
    std::vector<ClipEvent> events;
  };
  struct State {
    std::string name;
    Clip clip;
    float speed = 1;
    int speedParameter = kNone;
    int next = kNone;
  };
  struct Parameter {
    std::string name;
    float initial = 0;
  };
  struct Transition {
    /// Empty for any state.
    std::vector<int> from;
    int to = kNone;
    int when = kNone;
    std::string trigger;
  };

  /// The rig in "rigs/<name>.json", read on first use. Throws when it is missing or unsound.
  static const Rig& Get(std::string_view name);
  /// Reads a rig that is no asset and makes it known under `name`.
  static const Rig& Define(std::string_view name, std::string_view json);
  /// The names of all packaged rigs.
  static std::vector<std::string> Names();

  /// The place of the entry of that name in one of the lists, or `kNone`.
  template <class Entry>
  static int IndexOf(const std::vector<Entry>& entries, std::string_view name) {
    const auto match = std::find_if(entries.begin(), entries.end(),
                                    [name](const Entry& entry) { return entry.name == name; });
    return match == entries.end() ? kNone : static_cast<int>(match - entries.begin());
  }

  std::string name;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::map<std::string, Skin, std::less<>> skins;
  /// The paths of the scene objects that the clips move.
  std::vector<std::string> objects;
  std::vector<State> states;
  /// `kNone` for a rig that rests until it is told to play.
  int entry = kNone;
  std::vector<Parameter> parameters;
  std::vector<Transition> transitions;
};

}  // namespace engine
