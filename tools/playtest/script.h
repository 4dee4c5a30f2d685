#pragma once

#include <map>
#include <set>
#include <string>

#include "playtest/finger.h"
#include "playtest/words.h"

namespace playtest {

/// Plays a scenario, a command a line; docs/playtest.md lists them. The game starts with the first
/// command that needs it.
class Script : public Referable {
 public:
  /// Screenshots go into `shotFolder`; without one they are skipped.
  Script(Session& session, std::string shotFolder);

  /// An error names the file and the line.
  void PlayFile(const std::string& path);
  void Play(std::string_view line);

 private:
  struct Condition {
    std::function<bool()> holds;
    /// What there is instead, for the message.
    std::function<std::string()> found;
  };

  /// False for a command that needs the game to run.
  bool PlayClosed(const std::string& command, Words& words);
  void Tap(Words& words);
  void Drag(Words& words);
  void Walk(Words& words);
  void Delve(Words& words);
  void Remember(Words& words);
  void Expect(Words& words) { Await(words, 0); }
  void Until(Words& words) { Await(words, Session::kPatience); }
  void Await(Words& words, double seconds);
  void Screenshot(Words& words);
  Condition ReadCondition(Words& words);
  Condition ReadComparison(std::string path, Words& words) const;

  Session& session_;
  Finger finger_{session_};
  std::string shotFolder_;
  std::string folder_;
  std::map<std::string, std::string> remembered_;
  /// The addresses of the sounds played since the last one was expected.
  std::set<std::string> heard_;
};

}  // namespace playtest
