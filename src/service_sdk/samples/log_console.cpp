/*
 * Copies log lines into a label by way of a guarded queue: the log sink only adds to it, and
 * LateUpdate moves its content to the screen once a frame.
 */
#include "service_sdk/samples/log_console.h"

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace service_sdk {
namespace {

constexpr std::size_t kMostLines = 60;
constexpr std::size_t kLongestLine = 110;

// A line of 110 stays whole, while one of 111 loses its last character to an ellipsis.
std::string Decorate(engine::LogLevel level, std::string_view line) {
  const char* color = level == engine::LogLevel::Info ? "#4a90e2" : "#c8463f";
  return fmt::format("<color={}>•</color>\u00a0{}{}", color, line.substr(0, kLongestLine),
                     line.size() > kLongestLine ? "…" : "");
}

}  // namespace

LogConsole::LogConsole(engine::Label& label, engine::ScrollView& view)
    : label_(label), view_(view) {}

void LogConsole::OnRegistration() {
  // The old sink is fetched before the new one is installed, because the new one reads
  // previousSink_ from its first line on.
  previousSink_ = engine::SetLogSink({});
  engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
    arrived_.With([&](auto& lines) { lines.push_back(Decorate(level, line)); });
    if (previousSink_) previousSink_(level, line);
  });
}

void LogConsole::LateUpdate() {
  const std::vector<std::string> arrived = arrived_.Exchange({});
  // Without new lines the scroll position stays untouched, so a reader can look back.
  if (arrived.empty()) return;
  lines_.insert(lines_.end(), arrived.begin(), arrived.end());
  while (lines_.size() > kMostLines) lines_.pop_front();
  std::string text;
  for (const std::string& line : lines_) text += (text.empty() ? "" : "\n") + line;
  label_->SetText(std::move(text));
  view_->SetOffset(view_->MaxOffset());
}

}  // namespace service_sdk
