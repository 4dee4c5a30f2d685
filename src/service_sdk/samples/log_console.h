#pragma once

#include <deque>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "service_sdk/utilities/guarded.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace service_sdk {

/// Shows the latest lines of the log, in which the samples tell what happens.
class LogConsole : public engine::Component {
 public:
  LogConsole(engine::Label& label, engine::ScrollView& view);

 private:
  void OnRegistration() override;
  void OnDestroy() override { engine::SetLogSink(std::move(previousSink_)); }
  void LateUpdate() override;

  engine::Ref<engine::Label> label_;
  engine::Ref<engine::ScrollView> view_;
  engine::LogSink previousSink_;
  Guarded<std::vector<std::string>> arrived_;
  std::deque<std::string> lines_;
};

}  // namespace service_sdk
