#pragma once

#include <fmt/core.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };
constexpr auto NamesOf(LogLevel) { return std::array{"Log", "Warning", "Error", "Exception"}; }

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log elsewhere and returns the sink it replaces. The first sink prints the errors.
LogSink SetLogSink(LogSink sink);

/// May be called from any thread, as may everything in this file.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For trouble that comes from outside and has been dealt with, such as a full disk.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs and counts a fault of our own: an escaped exception, a missing asset or term.
/// Tests and playtests fail on any count.
void ReportFailure(std::string_view what);
/// Reports the exception that is being handled.
void ReportException(std::string_view where);
int FailureCount();
/// Returns the count and sets it back to 0.
int TakeFailureCount();

/// Runs `step`; an exception is reported and goes no further.
template <class Step>
void Guard(std::string_view where, Step&& step) {
  try {
    step();
  } catch (...) {
    ReportException(where);
  }
}

}  // namespace engine
