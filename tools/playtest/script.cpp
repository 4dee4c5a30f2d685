/*
 * Plays a scenario line by line against the session. `PlayFile` cuts the text into lines and
 * `Play` picks the command for each: first those that work on a closed game, then those from a
 * table, which start the game when it is not running. A command takes its own words from the line,
 * and whatever is left over is an error. Checks become a `Condition` that the session polls
 * between frames. Failures travel as exceptions.
 */
#include "playtest/script.h"

#include <cstdio>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/ui/label.h"
#include "playtest/delver.h"
#include "playtest/fixture.h"
#include "playtest/saved_value.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

/// Two shares of the screen, from its bottom left corner.
Vec2 ReadPixel(Words& words) {
  // x is read in a statement of its own because C++ leaves the order of call arguments open; two
  // `Number()` calls in one call could swap x and y.
  const double x = words.Number();
  return Vec2(x, words.Number()) * Screen::Size();
}

// Three fields are enough: "2026-06-01" keeps the preset 12:00, and "2026-06-01 8" gives 08:00.
// Takes the rest of the line, since a date holds a blank.
DateTime ReadDate(Words& words) {
  int year = 0, month = 0, day = 0, hour = 12, minute = 0;
  if (std::sscanf(words.Rest().c_str(), "%d-%d-%d %d:%d", &year, &month, &day, &hour, &minute) <
      3) {
    throw std::invalid_argument("expected a date such as 2026-06-01 12:00");
  }
  return DateTime::Of(year, month, day, hour, minute);
}

// "==" and "!=" compare text, so "5" and "5.0" differ. The ordering relations compare numbers: a
// `value` that is not one, such as "none", counts as 0, while such an `other` throws.
bool Compare(const std::string& value, const std::string& relation, const std::string& other) {
  if (relation == "==") return value == other;
  if (relation == "!=") return value != other;
  const double difference = std::strtod(value.c_str(), nullptr) - Words(other).Number();
  if (relation == "<") return difference < 0;
  if (relation == "<=") return difference <= 0;
  if (relation == ">") return difference > 0;
  if (relation == ">=") return difference >= 0;
  throw std::invalid_argument("there is no relation " + relation);
}

std::string VisibleTexts() {
  std::string texts;
  for (const Label* label : VisibleLabels()) texts += fmt::format("\"{}\" ", label->PlainText());
  return texts;
}

std::string ReadFile(const std::string& path) {
  std::optional<std::string> text = Files::Read(path);
  if (!text) throw std::runtime_error("there is no file " + path);
  return *std::move(text);
}

}  // namespace

Script::Script(Session& session, std::string shotFolder)
    : session_(session), shotFolder_(std::move(shotFolder)) {
  // Subscribes inside `onStarting`, not once here, so that each new application is listened to
  // from before its first scene. `heard_` is not emptied between runs.
  session_.onStarting.AddListener(*this, [this] {
    Audio::Played().AddListener(*this,
                                [this](const AudioClip& clip) { heard_.insert(clip.address); });
  });
}

void Script::PlayFile(const std::string& path) {
  const std::string text = ReadFile(path);
  // "given file" looks in this folder. For "a/b.txt" it is "a/"; without a slash, `npos + 1` wraps
  // to 0 and the folder is empty.
  folder_ = path.substr(0, path.rfind('/') + 1);
  for (std::size_t start = 0, number = 1; start < text.size(); ++number) {
    // On a last line without a newline `find` gives `npos`; the length is then huge and `substr`
    // cuts it to what is left.
    const std::string line = text.substr(start, text.find('\n', start) - start);
    start += line.size() + 1;
    // Skipped lines still count, as `++number` runs on `continue` too, so messages give the true
    // line of the file.
    if (line.empty() || line.starts_with('#')) continue;
    fmt::print("{:7.1f} s  {}\n", session_.PlayedSeconds(), line);
    try {
      Play(line);
    } catch (const std::exception& error) {
      // An `Interruption` is no `std::exception` and passes through untouched; subclasses such as
      // `OutOfTime` come out as a plain `Stuck`.
      throw Stuck(fmt::format("{}:{}: {}: {}", path, number, line, error.what()));
    }
  }
}

void Script::Play(std::string_view line) {
  // "start" has an empty body because the game is started before any command of this table runs.
  static const std::map<std::string, std::function<void(Script&, Words&)>> commands{
      {"start", [](Script&, Words&) {}},
      {"wait", [](Script& s, Words& w) { s.session_.Wait(w.Duration()); }},
      {"pause", [](Script& s, Words& w) { s.session_.Pause(w.Duration()); }},
      {"restart", [](Script& s, Words& w) { s.session_.Restart(w.IsAtEnd() ? 0 : w.Duration()); }},
      {"type", [](Script&, Words& w) { Input::Type(w.Next()); }},
      {"tap", &Script::Tap},
      {"drag", &Script::Drag},
      {"walk", &Script::Walk},
      {"delve", &Script::Delve},
      {"remember", &Script::Remember},
      {"expect", &Script::Expect},
      {"until", &Script::Until},
      {"screenshot", &Script::Screenshot},
  };
  Words words(line);
  const std::string name = words.Next();
  if (!PlayClosed(name, words)) {
    const auto command = commands.find(name);
    // An unknown command is refused before the game is started for it.
    if (command == commands.end()) throw std::invalid_argument("there is no such command");
    if (!session_.IsRunning()) session_.Start();
    command->second(*this, words);
  }
  // Comes after the command has run, so surplus words are reported only once its effect has taken
  // place.
  words.ExpectEnd();
}

// When this gives false, `words` still stands right behind the command's name, ready for the
// handler in the table.
bool Script::PlayClosed(const std::string& command, Words& words) {
  if (command == "given") {
    Give(session_, words.Take("file") ? ReadFile(folder_ + words.Next()) : words.Rest());
  } else if (command == "write") {
    Files::CreateFolder(session_.options.dataFolder);
    const std::string path = fmt::format("{}/{}", session_.options.dataFolder, words.Next());
    Files::Replace(path, words.Rest());
  } else if (command == "date") {
    session_.options.now = ReadDate(words);
    // The running clock has to be set as well: `Kill` copies it back into `options.now`, which
    // would overwrite a date set only there.
    if (session_.IsRunning()) Time::SetNow(*session_.options.now);
  } else if (command == "quit") {
    session_.Quit();
  } else if (command == "kill") {
    session_.Kill();
  } else {
    return false;
  }
  return true;
}

void Script::Tap(Words& words) {
  // "at" always announces a point, even in quotes, because `Take` compares the word after its
  // quotes are gone.
  words.Take("at") ? finger_.TapAt(ReadPixel(words)) : finger_.Tap(words.Next());
}

void Script::Drag(Words& words) {
  const Vec2 from = ReadPixel(words);
  const Vec2 to = ReadPixel(words);
  finger_.Drag(from, to, words.NumberOr(0.5));
}

// The position is read once, before the walk, plus an optional offset in world units: "walk market
// 0 -1" heads for the market's position with 1 taken from y.
void Script::Walk(Words& words) {
  const std::string name = words.Next();
  const SceneObject* object = FindObject(name);
  if (!object) throw Stuck("there is no " + name);
  const double x = words.NumberOr(0);
  finger_.WalkTo(object->Position() + Vec2(x, words.NumberOr(0)));
}

void Script::Delve(Words& words) {
  static const std::map<std::string, void (Delver::*)()> steps{
      {"enter", &Delver::Enter}, {"rooms", &Delver::ClearRooms}, {"next", &Delver::WalkIntoNext},
      {"fight", &Delver::Fight}, {"boss", &Delver::FaceBoss},    {"chests", &Delver::OpenChests},
      {"leave", &Delver::Leave},
  };
  const auto step = steps.find(words.Next());
  // Each step gets a fresh `Delver`, so one step can hand nothing to the next through its fields.
  if (step == steps.end()) throw std::invalid_argument("there is no such step");
  (Delver(session_, finger_).*step->second)();
}

void Script::Remember(Words& words) {
  const std::string name = words.Next();
  // Stored under the name with its "$", just as a comparison writes it: "remember before coins",
  // then "expect coins > $before". Remembering a name again replaces its value.
  remembered_["$" + name] = SavedValue(words.Next());
}

// `seconds` is only the default; "within" replaces it. With "no" the wait ends as soon as the
// condition is false once, not when it has stayed false for the whole time.
void Script::Await(Words& words, double seconds) {
  const bool isWanted = !words.Take("no");
  const Condition condition = ReadCondition(words);
  if (words.Take("within")) seconds = words.Duration();
  if (!session_.TryWaitUntil([&] { return condition.holds() == isWanted; }, seconds)) {
    throw Stuck(condition.found ? "found " + condition.found() : "it is not so");
  }
}

// Takes the words now and captures them by value, since `holds` may run once a frame long after
// the line has been read. A subject that is none of the known ones is taken for a path into the
// save.
Script::Condition Script::ReadCondition(Words& words) {
  const std::string subject = words.Next();
  if (subject == "level") return {Session::IsLevelReady};
  if (subject == "text")
    return {[text = words.Next()] { return IsTextVisible(text); }, VisibleTexts};
  if (subject == "object") return {[name = words.Next()] { return FindObject(name) != nullptr; }};
  if (subject == "sound") {
    return {[this, address = fmt::format("Sound/{}.ogg", words.Next())] {
      // Hearing a sound uses it up, so expecting it again needs another play. As `heard_` is a
      // set, several plays before the first check count as one.
      return heard_.erase(address) > 0;
    }};
  }
  return ReadComparison(subject, words);
}

Script::Condition Script::ReadComparison(std::string path, Words& words) const {
  const std::string relation = words.Next();
  std::string other = words.Next();
  // Resolved while the line is read; `at` throws for a name that was never remembered. The saved
  // value, in contrast, is read anew at each poll.
  if (other.starts_with('$')) other = remembered_.at(other);
  return {[=] { return Compare(SavedValue(path), relation, other); },
          [path] { return SavedValue(path); }};
}

void Script::Screenshot(Words& words) {
  // Taken even when no shot is made; otherwise `ExpectEnd` would reject the name as a surplus
  // word.
  const std::string name = words.Next();
  if (shotFolder_.empty()) return;
  Files::CreateFolder(shotFolder_);
  Screen::CapturePng(fmt::format("{}/{}.png", shotFolder_, name));
}

}  // namespace playtest
