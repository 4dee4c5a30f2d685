#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A load or an unload under way.
class SceneOperation {
 public:
  /// From 0 to 1.
  float Progress() const { return *progress_; }
  bool IsDone() const { return *progress_ >= 1; }

 private:
  friend class Scenes;
  std::shared_ptr<float> progress_ = std::make_shared<float>(0);
};

/// The loaded scenes. Each is one object, named after the scene, directly under the root.
class Scenes {
 public:
  static void Define(std::string name, Template build);

  /// Adds the scene beside those that are loaded, at the start of the next frame.
  static SceneOperation Load(std::string name);
  /// Loads the scene in place of all others and makes it active.
  static SceneOperation LoadAlone(std::string name);
  static SceneOperation Unload(std::string name);

  /// The loaded scene of that name, or none.
  static SceneObject* Find(std::string_view name);
  /// Where objects without a parent of their own go: the active scene, else `Persistent()`.
  /// The first scene to load is active until another is made so.
  static SceneObject& Active();
  /// "" while no scene is active.
  static std::string ActiveName();
  static void SetActive(std::string_view name);
  /// The parent of the objects that survive scene switches.
  static SceneObject& Persistent();
  static SceneObject& Root();

  /// Raised with a scene's name once its objects are enabled.
  static Event<const std::string&>& Loaded();
  /// Raised with the names of the scene that was active and the one that is now.
  static Event<const std::string&, const std::string&>& ActiveChanged();
  static int LiveObjectCount();

 private:
  friend class Application;
  static SceneOperation Schedule(std::function<void()> run);
  static void RunOperations();
};

}  // namespace engine
