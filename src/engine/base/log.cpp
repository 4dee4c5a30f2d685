#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>

namespace engine {
namespace {

void PrintErrors(LogLevel level, std::string_view line) {
  if (level == LogLevel::Error) std::fputs(fmt::format("error: {}\n", line).c_str(), stderr);
}

std::mutex sinkMutex;
LogSink currentSink = PrintErrors;
std::atomic<int> failures = 0;

}  // namespace

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(sinkMutex);
  return std::exchange(currentSink, std::move(sink));
}

void WriteLog(LogLevel level, std::string_view line) {
  const std::lock_guard lock(sinkMutex);
  if (currentSink) currentSink(level, line);
}

void ReportFailure(std::string_view what) {
  ++failures;
  WriteLog(LogLevel::Error, what);
}

void ReportException(std::string_view where) {
  try {
    throw;
  } catch (const std::exception& error) {
    ReportFailure(fmt::format("{}: {}", where, error.what()));
  } catch (...) {
    ReportFailure(fmt::format("{}: unknown exception", where));
  }
}

int FailureCount() { return failures; }

int TakeFailureCount() { return failures.exchange(0); }

}  // namespace engine
