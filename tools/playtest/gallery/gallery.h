#pragma once

#include <initializer_list>
#include <string>

#include "playtest/finger.h"

namespace playtest {

/// Takes a picture of everything there is to see. Unlike the other verbs it stages what it shows.
class Gallery {
 public:
  /// One of these, as a global beside its function, puts a set of pictures into the gallery.
  struct Set {
    Set(std::string name, void (*shoot)(Gallery&));
  };

  Gallery(Session& played, std::string folder, std::string language)
      : session(played), folder_(std::move(folder)), language_(std::move(language)) {}

  Session& session;
  Finger finger{session};

  /// Whether the name of any set begins with `prefix`.
  static bool HasSets(std::string_view prefix);
  /// The sets whose names begin with `prefix`.
  void ShootSets(std::string_view prefix);
  int Pictures() const { return pictures_; }

  /// Starts the game anew, from an empty data folder and the lines that `Give` takes.
  void Begin(std::initializer_list<std::string_view> givens = {});
  /// Points the camera at a place and switches the HUD off.
  void LookAt(Vec2 position, float width = 12);
  /// Lets things settle, saves `name`.png and counts a failure for each visible text that does not
  /// fit or is too small, each button that is too small, and each board that covers or crowds
  /// another board, a pad or a button in the world.
  void Shoot(std::string_view name, double settleSeconds = 0.6);
  /// Destroys every open window.
  void CloseWindows();

 private:
  std::string folder_;
  std::string language_;
  int pictures_ = 0;
};

}  // namespace playtest
