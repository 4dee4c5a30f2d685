#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/service.h"

namespace service_sdk {

/// With a single key, starting one forgets the others.
enum class QelDurationMode { MultipleKey = 1, SingleKey };

/// Stopwatches by key. They count real time in the foreground and are read in whole seconds; an
/// unknown key reads as 0.
class QelDuration {
 public:
  /// With `hasSave` the keys outlast the run, in the preference `keyData`.
  explicit QelDuration(std::string keyData, QelDurationMode mode = QelDurationMode::MultipleKey,
                       bool hasSave = true)
      : mode(mode), keyData(std::move(keyData)), hasSave(hasSave) {}
  virtual ~QelDuration() = default;

  virtual void OnLoadGame() { LoadDataFromCache(); }
  virtual void LoadDataFromCache();
  /// Lets every key count from now.
  virtual void InitStartTime();
  void InitStartTime(const std::string& key);

  virtual bool Exist(const std::string& key) const;
  virtual void ClearAll();
  /// A running key begins again at 0.
  virtual void Start(const std::string& key);
  /// Reads the key and removes it.
  virtual int End(const std::string& key);
  /// Halves round to the even neighbour.
  virtual int GetDuration(const std::string& key);
  /// Ends the key that was started last.
  virtual int GetLastDuration();
  const std::optional<std::string>& GetLastKey() const { return lastKey; }
  virtual void RemoveKey(const std::string& key);
  virtual void Set(const std::string& key, float seconds);

  virtual void SaveData();
  /// Rounds each key, stops it until `InitStartTime`, and saves.
  virtual void SaveAllData();
  virtual void OnAppPause(bool paused);
  virtual void OnAppQuit() { SaveAllData(); }

 protected:
  /// The seconds before a key's start stamp.
  std::map<std::string, float> duration;

 private:
  std::vector<std::string> keys;
  std::map<std::string, float> dictStartTime;
  QelDurationMode mode;
  std::string keyData;
  std::optional<std::string> lastKey;
  bool hasSave;
};

/// A timer of which the application has one.
template <class Timer>
class SharedDuration : public QelDuration {
 public:
  using QelDuration::QelDuration;
  static Timer& GetInstance() { return engine::Service<Timer>(); }
};

}  // namespace service_sdk
