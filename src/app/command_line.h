#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/app/application.h"

namespace CLI {
class App;
class Validator;
}  // namespace CLI

/// What the programs that run the game share of their command lines.
namespace app {

/// The folder of that name in the user's XDG data folder.
std::string DefaultDataFolder(const std::string& name);

/// `--data-dir` and `--settings`.
void AddCommonFlags(CLI::App& commandLine, engine::ApplicationOptions& options,
                    std::string& settingsFile);
/// `--size WxH`.
void AddSizeFlag(CLI::App& commandLine, engine::ApplicationOptions& options);

/// For a flag that takes a finite number above 0; "nan" and "inf" are not finite.
CLI::Validator PositiveNumber();
/// For a flag that takes a finite number of 0 or more.
CLI::Validator NonNegativeNumber();
/// For a flag that takes a seed: a whole number that fits in 64 bits without a sign.
CLI::Validator SeedNumber();

/// Tells `error` in one line, as the program `name` has met it, and gives the exit status for it.
int Failed(std::string_view name, const std::exception& error);

/// Parses the arguments and runs `program`. Whatever goes wrong in either is told in one line.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program);

}  // namespace app
