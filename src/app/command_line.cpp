#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace app {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

bool ReadSide(std::string_view text, int& side) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
  return error == std::errc() && end == text.end() && side >= kShortestSide && side <= kLongestSide;
}

}  // namespace

std::string DefaultDataFolder(const std::string& name) {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return fmt::format("{}/{}", data, name);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/{}", home ? home : ".", name);
}

void AddCommonFlags(CLI::App& commandLine, engine::ApplicationOptions& options,
                    std::string& settingsFile) {
  commandLine.add_option("--data-dir", options.dataFolder, "Where the save is kept")
      ->type_name("DIR");
  commandLine
      .add_option("--settings", settingsFile, "JSON whose keys replace the packaged settings")
      ->type_name("FILE");
}

void AddSizeFlag(CLI::App& commandLine, engine::ApplicationOptions& options) {
  const auto read = [&options](const std::string& size) {
    const std::size_t cross = size.find('x');
    if (cross == size.npos || !ReadSide(size.substr(0, cross), options.screenWidth) ||
        !ReadSide(size.substr(cross + 1), options.screenHeight)) {
      throw CLI::ValidationError("--size", "expected a width and a height such as 540x960");
    }
  };
  commandLine.add_option_function<std::string>("--size", read, "The size of the screen in pixels")
      ->type_name("WxH");
}

int Failed(std::string_view name, const std::exception& error) {
  std::fputs(fmt::format("{}: {}\n", name, error.what()).c_str(), stderr);
  return EXIT_FAILURE;
}

int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program) {
  try {
    commandLine.parse(argc, argv);
    return program();
  } catch (const CLI::Success& helpOrVersion) {
    return commandLine.exit(helpOrVersion);
  } catch (const std::exception& error) {
    return Failed(commandLine.get_name(), error);
  }
}

}  // namespace app
