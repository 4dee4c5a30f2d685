/*
 * Starts the samples from the command line: flags fill the options, the settings file supplies the
 * backend, and the main scene runs until the application ends. Failures in that run become a
 * message and an exit code of 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "engine/app/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "service_sdk/samples/sample_scenes.h"

namespace {

/// The same file as the game's; only this key is read.
struct Settings {
  service_sdk::BackendSettings backend;

  void Describe(engine::Fields& field) { field("backend", backend); }
};

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // With HOME at "/home/player" this is "/home/player/.local/share"; without HOME it is relative
  // to the working directory. An empty XDG_DATA_HOME counts as unset.
  const std::filesystem::path fallback = std::filesystem::path(home ? home : ".") / ".local/share";
  return (data && *data ? data : fallback) / "cloudacre-samples";
}

void Run(const engine::ApplicationOptions& options, const std::string& settingsFile) {
  // A file that cannot be read counts as an empty JSON object. The settings are parsed before the
  // application is created.
  const std::string json = engine::Files::Read(settingsFile).value_or("{}");
  const Settings settings = engine::FromJson<Settings>(json);
  engine::Application app(options);
  service_sdk::DefineSampleScenes(settings.backend);
  engine::Scenes::Load(service_sdk::kMainSampleScene);
  app.Run();
}

}  // namespace

int main(int argc, char** argv) {
  engine::ApplicationOptions options{.title = "Backend SDK samples",
                                     .dataFolder = DefaultDataFolder(),
                                     .display = engine::Display::Window};
  std::string settingsFile;
  // A copy that the flag can fill from text such as "1280x720". It has to be written back after
  // parsing, and without the flag it returns the defaults unchanged.
  std::pair size(options.screenWidth, options.screenHeight);

  CLI::App flags("The sample scenes of the backend SDK.");
  flags.add_option("--settings", settingsFile, "JSON whose \"backend\" names the hosts")
      ->check(CLI::ExistingFile);
  flags.add_option("--data-dir", options.dataFolder, "Where preferences and adverts are kept");
  flags.add_option("--size", size, "The window's size")->delimiter('x')->type_name("WxH");
  // Returns from main by itself for a wrong flag or a request for help.
  CLI11_PARSE(flags, argc, argv);
  std::tie(options.screenWidth, options.screenHeight) = size;

  try {
    Run(options, settingsFile);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sdk_samples: %s\n", error.what());
    return 1;
  }
}
