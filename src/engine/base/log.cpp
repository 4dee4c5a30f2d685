/*
 * Passes log lines to one replaceable sink and counts failures. Threads share the sink and the
 * count, but each has its own event for exceptions, raised after the line is written and the lock
 * released.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>

#include "engine/base/exception_log.h"
#include "engine/base/utf8.h"

namespace engine {
namespace {

void PrintErrors(LogLevel level, std::string_view line) {
  if (level >= LogLevel::Error) std::fputs(fmt::format("error: {}\n", line).c_str(), stderr);
}

std::mutex sinkMutex;
LogSink currentSink = PrintErrors;
std::atomic<int> failures = 0;

std::string DescribeCurrentException() {
  try {
    // Throws the current exception again to learn its type, so this must be called from within a
    // handler; elsewhere a bare throw ends the program.
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

void Announce(std::string_view where, std::string_view what) {
  // An exception in a listener is not announced in its turn.
  thread_local bool isAnnouncing = false;
  // Event guards its listeners, so one that throws comes back here through ReportException and
  // stops at this flag.
  if (std::exchange(isAnnouncing, true)) return;
  ExceptionLogged()(std::string(where), std::string(what));
  isAnnouncing = false;
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  const std::lock_guard lock(sinkMutex);
  return std::exchange(currentSink, std::move(sink));
}

void WriteLog(LogLevel level, std::string_view line) {
  // A line may quote what came from outside, such as a damaged file.
  const std::string printable = Printable(line);
  // The lock is held while the sink runs and is not recursive, so a sink must not write to the log
  // or call SetLogSink.
  const std::lock_guard lock(sinkMutex);
  if (currentSink) currentSink(level, printable);
}

void ReportFailure(std::string_view what) {
  ++failures;
  WriteLog(LogLevel::Error, what);
}

void ReportException(std::string_view where) {
  const std::string what = DescribeCurrentException();
  ReportFailure(fmt::format("{}: {}", where, what));
  Announce(where, what);
}

void LogException(std::string_view where, std::string_view what) {
  WriteLog(LogLevel::Exception, fmt::format("{}: {}", where, what));
  Announce(where, what);
}

Event<const std::string&, const std::string&>& ExceptionLogged() {
  thread_local Event<const std::string&, const std::string&> logged;
  return logged;
}

int FailureCount() { return failures; }

// Reads and resets in one step, so a failure counted meanwhile on another thread is not lost.
int TakeFailureCount() { return failures.exchange(0); }

}  // namespace engine
