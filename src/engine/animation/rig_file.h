/*
 * Holds the written form of a rig, before names become the list places that Rig uses. Each nested
 * type reads itself from JSON, through Describe for a record or ReadFrom for other shapes. Read
 * then joins the files of an extends chain into one value.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/json/record.h"

namespace engine {

/// A rig as it is written, with entries that refer to one another by name.
struct RigFile {
  struct Bone {
    std::string name;
    std::string parent;
    Rig::Placement rest;
    void Describe(Fields& field);
  };
  struct Slot {
    std::string name;
    std::string bone;
    bool hidden = false;
    void Describe(Fields& field);
  };
  struct Attachment : Rig::Attachment {
    void Describe(Fields& field);
  };
  // Read from an object whose keys are track names; a key that is none of the five is an error.
  struct KeyedTracks : Tracks {
    void ReadFrom(const JsonNode& node);
  };
  struct ClipEvent : Rig::ClipEvent {
    void Describe(Fields& field);
  };
  using TracksByName = std::map<std::string, KeyedTracks>;
  struct Clip {
    float duration = 0;
    bool loop = false;
    TracksByName bones;
    TracksByName slots;
    TracksByName objects;
    std::vector<ClipEvent> events;
    void Describe(Fields& field);
  };
  struct State {
    std::string clip;
    float speed = 1;
    std::string speedParameter;
    std::string next;
    void Describe(Fields& field);
  };
  struct Transition {
    std::vector<std::string> from;
    std::string to;
    std::string when;
    std::string trigger;
    void Describe(Fields& field);
  };
  /// A number, or a truth value as 0 or 1.
  struct Parameter {
    float initial = 0;
    void ReadFrom(const JsonNode& node);
  };

  /// Reads `node` and lays it over the rigs that it extends.
  static RigFile Read(const JsonNode& node, int depth = 0);
  static std::string AddressOf(std::string_view name);
  void Describe(Fields& field);

  // The name of the rig beneath this one; empty ends the chain.
  std::string extends;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  // By skin name, then by slot name.
  std::map<std::string, std::map<std::string, Attachment>> skins;
  std::map<std::string, Clip> clips;
  std::string entry;
  std::map<std::string, Parameter> parameters;
  std::map<std::string, State> states;
  std::vector<Transition> transitions;

 private:
  // Lets top win over what this rig already holds, so it is called on the base.
  void Overlay(const RigFile& top);
  void ReplaceSlots(const std::vector<Slot>& newSlots);
};

}  // namespace engine
