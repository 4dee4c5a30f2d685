#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "service_sdk/transport/error_callback.h"

namespace service_sdk {

struct MailBoxItem;

/// A tour of the API, told in the log. Escape sends a score, Backspace reads the ranking events,
/// Return claims the finished ones, and S and E start and stop a watch.
class QelSample : public engine::Component {
 public:
  void Sample();
  engine::Routine IEDelay();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void ReadProperties();
  void SendEvents();
  void UseAppServices();
  void UseMailBox();
  void OpenMail(const MailBoxItem& mail);
  void UseLeaderboards();
  void UseSeason(const std::string& id);
  void ReadRankingEvents();
  template <class Events>
  void ClaimFinishedEvents();

  engine::Callback<> Say(std::string line) const;
  ErrorCallback Warn(std::string line) const;
  /// Logs a record as JSON after `prefix`.
  template <class T>
  engine::Callback<const T&> Show(std::string prefix) const;

  int score = 700;
};

}  // namespace service_sdk
