#pragma once

#include <functional>
#include <string>

#include "engine/app/application.h"

namespace CLI {
class App;
}

/// What the programs that run the game share of their command lines.
namespace app {

/// The folder of that name in the user's XDG data folder.
std::string DefaultDataFolder(const std::string& name);

/// `--data-dir` and `--settings`.
void AddCommonFlags(CLI::App& commandLine, engine::ApplicationOptions& options,
                    std::string& settingsFile);
/// `--size WxH`.
void AddSizeFlag(CLI::App& commandLine, engine::ApplicationOptions& options);

/// Parses the arguments and runs `program`. Whatever goes wrong in either is told in one line.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program);

}  // namespace app
