/*
 * Defines the flags, value checks and error reporting that the programs share. The flags write
 * into variables of the caller, which must live until RunProgram has parsed the arguments; a flag
 * that is not given leaves its variable's default in place. The validators follow the CLI11
 * convention that an empty string means accepted and other text is the complaint. RunProgram turns
 * exceptions from parsing or from the program into an exit status.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace app {
namespace {

// Both limits are themselves allowed, and they apply to width and height alike.
constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

bool ReadSide(std::string_view text, int& side) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
  // The end must be reached, so "540px" fails although its digits parse. The side is already
  // written when the range check refuses it, which does no harm as the caller then throws.
  return error == std::errc() && end == text.end() && side >= kShortestSide && side <= kLongestSide;
}

/// The whole of `text` as a number of type `T`, which it must fit; none when it is not one.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Covers empty text, a number too large for the type, and trailing characters as in "12a".
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

/// Accepts a finite number for which `isInRange` holds, and otherwise says that it expected `what`.
CLI::Validator FiniteNumber(bool (*isInRange)(double), std::string_view what, std::string name) {
  // The lambda keeps a view of the text in `what`, which must therefore outlive the validator, as
  // a string literal does.
  const auto check = [isInRange, what](const std::string& text) {
    const std::optional<double> number = ReadNumber<double>(text);
    // from_chars reads "inf" and "nan" as doubles, so a successful parse does not yet mean a
    // finite number.
    const bool isSound = number && std::isfinite(*number) && isInRange(*number);
    return isSound ? std::string() : fmt::format("{} is not {}", text, what);
  };
  return {check, std::move(name)};
}

}  // namespace

std::string DefaultDataFolder(const std::string& name) {
  const char* data = std::getenv("XDG_DATA_HOME");
  // The XDG convention has relative paths ignored, and an empty value fails the same test.
  if (data && *data == '/') return fmt::format("{}/{}", data, name);
  const char* home = std::getenv("HOME");
  // Without HOME the folder lies under the working directory, as in "./.local/share/cloudacre".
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
    // The test for a missing 'x' must come first, since substr relies on a real position.
    // "540x960" splits into 540 and 960; "540x960x2" fails because "960x2" is not a whole number.
    if (cross == size.npos || !ReadSide(size.substr(0, cross), options.screenWidth) ||
        !ReadSide(size.substr(cross + 1), options.screenHeight)) {
      throw CLI::ValidationError("--size", "expected a width and a height such as 540x960");
    }
  };
  commandLine.add_option_function<std::string>("--size", read, "The size of the screen in pixels")
      ->type_name("WxH");
}

CLI::Validator PositiveNumber() {
  return FiniteNumber([](double number) { return number > 0; }, "a finite number above 0",
                      "POSITIVE");
}

CLI::Validator NonNegativeNumber() {
  return FiniteNumber([](double number) { return number >= 0; }, "a finite number of 0 or more",
                      "NONNEGATIVE");
}

CLI::Validator SeedNumber() {
  const auto check = [](const std::string& text) {
    // For an unsigned type from_chars takes no minus sign, so "-1" is refused and does not wrap to
    // a huge seed.
    if (ReadNumber<std::uint64_t>(text)) return std::string();
    return fmt::format("{} is not a whole number from 0 to {}", text,
                       std::numeric_limits<std::uint64_t>::max());
  };
  return {check, ""};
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
    // CLI11 throws for --help and --version too. Success is itself a std::exception, so this
    // handler must stand before the general one, or a request for help would count as a failure.
    return commandLine.exit(helpOrVersion);
  } catch (const std::exception& error) {
    return Failed(commandLine.get_name(), error);
  }
}

}  // namespace app
