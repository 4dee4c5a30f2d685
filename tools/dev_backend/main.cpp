#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "backend.h"

namespace {

void PrintLine(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

/// Names the events of each analytics batch that has been taken, so that one can watch them come.
void PrintBatch(const std::string& path, const std::string& body) {
  constexpr std::string_view kBatchPath = "/api/analytic/log/event/batch";
  if (path != kBatchPath) return;
  const nlohmann::json batch = nlohmann::json::from_msgpack(body);
  std::string line = "  " + std::to_string(batch.size()) + " events:";
  for (const nlohmann::json& event : batch) line += " " + event.at(0).get<std::string>();
  PrintLine(line);
}

/// The file appears whole, so that a script can wait for it.
void WriteSettings(const std::string& path, const std::string& json) {
  std::ofstream(path + ".tmp") << json << '\n';
  std::filesystem::rename(path + ".tmp", path);
}

void Serve(const dev_backend::Backend::Options& options, const std::string& settingsFile) {
  // Blocked before the server's threads start, so that only the wait below sees them.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const dev_backend::Backend backend(options);
  if (!settingsFile.empty()) WriteSettings(settingsFile, backend.SettingsJson());
  PrintLine("dev_backend listens on " + backend.Origin());
  int signal = 0;
  sigwait(&endings, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::filesystem::path bin = std::filesystem::canonical("/proc/self/exe").parent_path();
  dev_backend::Backend::Options options{
      .creativesFolder = bin / "../assets/creatives", .log = PrintLine, .onServed = PrintBatch};
  std::string settingsFile;

  CLI::App flags("A stand-in for the backend, on this machine only. It forgets all when it ends.");
  constexpr int kLastPort = 65535;
  flags.add_option("--port", options.port, "The port; any free one by default")
      ->check(CLI::Range(0, kLastPort));
  flags.add_option("--write-settings", settingsFile, "Writes a settings file that leads here");
  // Any other fault of the command line is told in one line below.
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return flags.exit(help);
  }
  Serve(options, settingsFile);
} catch (const std::exception& error) {
  std::fprintf(stderr, "dev_backend: %s\n", error.what());
  return 1;
}
