/*
 * Starts the game in a window with sound. The defaults are set first, the command line may then
 * replace the data folder and the screen size, and the game runs only after parsing has succeeded.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"
#include "engine/app/application.h"
#include "scenes/game_scenes.h"

// Only running out of memory can fail before the command line is read.
int main(int argc, char** argv) try {
  engine::ApplicationOptions options{.title = "Cloudacre",
                                     .dataFolder = app::DefaultDataFolder("cloudacre"),
                                     .display = engine::Display::Window,
                                     .hasSound = true};
  std::string settingsFile;
  CLI::App commandLine("Cloudacre: harvest, build and explore a chain of islands.", "cloudacre");
  commandLine.set_version_flag("--version", "Cloudacre " APP_VERSION);
  app::AddCommonFlags(commandLine, options, settingsFile);
  app::AddSizeFlag(commandLine, options);

  return app::RunProgram(commandLine, argc, argv, [&] {
    // Loaded before the application is built, so a settings error ends the program before the
    // engine starts.
    game::Settings settings = game::Settings::Load(settingsFile);
    engine::Application application(options);
    game::StartGame(std::move(settings));
    application.Run();
    return EXIT_SUCCESS;
  });
} catch (const std::exception& error) {
  // Reached by what is thrown outside RunProgram. The locals are gone here, so the name is spelled
  // out.
  return app::Failed("cloudacre", error);
}
